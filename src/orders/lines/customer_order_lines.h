// The lines of a customer order, and their editor.
#pragma once

#include "orders/lines/order_line_editor.h"

#include <optional>

void ExecuteCustomerOrderContain(TId orderId);

// Gives the item of the saved line; an item of 0 opens a new line. Without a shared list the editor reads its own.
std::optional<TId> EditOrderLine(TId orderId, TId itemId, SharedOfferedItems items = {});
