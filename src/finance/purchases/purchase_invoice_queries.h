// The reads of the purchase invoice window.
#pragma once

#include "core/types.h"

// The events of purchases and then of expenses, each by code.
LookupList LoadPurchaseEventLookup();
// The event of a new entry when the user chooses none.
TId GetDefaultPurchaseEvent();
bool HasPurchaseBookEntry(TId invoiceId);
