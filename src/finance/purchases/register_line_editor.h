// The editor of one register line of a purchase invoice, over the invoice's lines in memory.
#pragma once

#include "data/finance/purchase_invoices.h"

// Edits line `index`, or appends a new one for -1 with `defaultNet` proposed; false when cancelled.
bool ExecuteInvoiceExEdit(TInvoiceExList& lines, int index, TMoney defaultNet, bool correction);
