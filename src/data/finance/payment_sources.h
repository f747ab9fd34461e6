// Payment sources: the firm's cash boxes and bank accounts.
#pragma once

#include "core/types.h"

// The cash boxes that the user may use.
LookupList LoadCashBoxLookup(TId userId);
// 0 for a source that takes any currency.
TId GetPaymentCodeValut(TId id);
