// The list of the WNT internal invoices of a year.
#pragma once

void ShowInvoiceUeDocs();
