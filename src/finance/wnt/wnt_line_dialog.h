// The dialog of one line of a WNT invoice, which changes only the editor's list of lines.
#pragma once

#include "data/finance/ue_invoices.h"
#include "orders/lines/offered_items.h"

// The items that the WNT line dialog offers, read once while the invoice's window is open.
SharedOfferedItems NewUeInvoiceItems();

// Edits the line `index`, or adds one for -1; false when cancelled, and the lines are as they were.
bool ExecuteInvoiceUeEdit(UeInvoiceItems& lines, int index, TRate rate, TId valutId, SharedOfferedItems items);
