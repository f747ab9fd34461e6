// The replacements of a line of an order's card, with what the warehouses can give of each.
#pragma once

#include "core/types.h"

#include <optional>

// Lets the user put one on the card for good. True when that was done.
bool ExecuteCommisionReplacements(TId requestId);
// Gives the item chosen for one issue; GetReplacementRatio converts the quantity.
std::optional<TId> PickFromCommisionReplacements(TId requestId, TId currentItemId);
