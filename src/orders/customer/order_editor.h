// The dialog in which a customer order is opened or its header changed.
#pragma once

#include "core/definitions/rights.h"
#include "data/orders/customer_orders.h"

inline constexpr TRights OrderEditRights{TRight::CustomerOrdersEdit};

// The id 0 opens a new order. Gives the id of the saved order.
std::optional<TId> EditCustomerOrder(TId id);
