// The payments of the cash boxes and bank accounts over a period, with their running balance.
#pragma once

void ShowPaymentDocs();
