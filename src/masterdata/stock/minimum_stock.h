// Sets the minimum stock of items to what was issued of them in the last days.
#pragma once

void ShowMinStockRecalc();
