// What the windows of receipts and issues read about customers' and suppliers' orders.
#pragma once

#include "core/types.h"

enum class TradeSide { Supplier, Receiver };

// The contractor's orders, the newest first. A supplier's order is open while something of it is still to come.
LookupList LoadAgentOrderLookup(TradeSide side, TId agentId, bool openOnly);
TId GetExOrderValutId(TId exOrderId);
