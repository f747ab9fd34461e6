// The two dialogs in which a fiscal printer is chosen for one job.
#pragma once

#include "core/types.h"

void ExecuteFisReport();

// For an invoice just registered. Does nothing unless the firm gives such receipts, the buyer has no tax number and the
// invoice is in the base currency.
void ExecuteInvoiceAsReceipt(TId invoiceId);
