// Creating, changing and deleting production orders.
#pragma once

#include "data/production/production_orders.h"

// Numbers the order in the year of the working date and builds its card. With `useCompaund`, every other member of the
// product's coupling gets an order in proportion. Returns the id of the main order.
Result<TId> InsertCommision(const Commision& order, bool useCompaund);

// A Count of 0 keeps the quantity. Only that, with the same subcontractor, is allowed once the order has documents.
// Any other change rescales the card, and with `useCompaund` the other orders of its coupled run; without it the run is
// dissolved. Closing drops the order's reservations.
Result<> UpdateCommision(const Commision& order, bool useCompaund);

// Dissolves the order's coupled run, and gives the number back when it was the last.
Result<> DeleteCommision(TId id);

// Builds the card anew from the product's technology card, and drops the reservations made for the old one.
Result<> RebuildCommisionCard(TId commisionId);
