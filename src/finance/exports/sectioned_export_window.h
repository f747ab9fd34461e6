// The sectioned text export of a period's sales invoices, and what it wrote.
#pragma once

void ExecuteInvoiceEDI();
