// The dialogs in which the lines of prepaid and pro forma invoices, and of their corrections, are typed.
#pragma once

#include "data/sales/invoices.h"

inline constexpr int NewInvoiceLine = -1;

// Changes the later side of one line, or appends one. The lines' amounts are in this currency. True when saved.
bool ExecuteInvoiceFreeEdit(TInvoiceList& lines, int index, const InvoiceValut& valut);
// Gives several lines one amount or one VAT rate; the first of them proposes both.
bool ExecuteInvoiceGroupFreeEdit(TInvoiceList& lines, const std::vector<int>& indexes, const InvoiceValut& valut);
