// The reads of the purchase invoice window.
#pragma once

#include "core/types.h"

// Whether the invoice has its entry in the ledger, under an event of purchases or of expenses.
bool HasPurchaseBookEntry(TId invoiceId);
