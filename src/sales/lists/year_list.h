// The invoices or receipts of one kind and year with their corrections: where they are issued, shown, corrected,
// printed and cancelled.
#pragma once

#include "core/definitions/kinds.h"

// Each kind has a window of its own.
void ShowInvoiceDocs(TInvoiceType type);
