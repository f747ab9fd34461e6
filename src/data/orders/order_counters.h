// How much of each line of an order has been delivered. The caller holds the ledger's lock.
#pragma once

#include "core/types.h"

#include <map>
#include <set>

// By customer order and item.
using OrderDoneChanges = std::map<std::pair<TId, TId>, TQuantity>;

// Closes the orders that become complete, and opens those that were complete and no longer are.
// An order closed by hand before it was complete stays closed.
void ChangeOrderDone(const OrderDoneChanges& changes);

// Closes those of the customer orders that lack nothing.
void CloseFulfilledOrder(const std::set<TId>& orderIds);

// Counts `Done` of the supplier orders' lines anew from their receipts. It is kept in the line's unit, so adding up
// rounded steps would drift.
void RecountExOrderDone(const std::set<TId>& exOrderIds);
