// The automatic fill of a transfer to a deposit warehouse.
#pragma once

#include "data/documents/document.h"

// What the order still needs, does not find in deposit and can get from this warehouse; in code order.
TFlowList LoadDepositLines(TId commisionId, TId sourceStockId);
