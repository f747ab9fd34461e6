// Whether an invoice still matches the warehouse documents it was issued for.
#pragma once

#include "core/types.h"

// Sets `CorNeed` of each invoice: whether, for some item, what it and its corrections charge differs from what is still
// open on its documents. The caller locks `invoice` for writing, and `invoicecontent`, `documentinvoice` and `flow`.
void UpdateInvoiceCorNeed(const TDatabaseIdArray& invoiceIds);
