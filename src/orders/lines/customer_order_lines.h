// The lines of a customer order, and their editor.
#pragma once

#include "core/types.h"

#include <optional>

void ExecuteCustomerOrderContain(TId orderId);
// Gives the item of the saved line; an item of 0 opens a new line.
std::optional<TId> EditOrderLine(TId orderId, TId itemId);
