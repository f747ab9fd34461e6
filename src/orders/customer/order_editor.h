// The dialog in which a customer order or a customer's request for an offer is opened or its header changed.
#pragma once

#include "core/definitions/rights.h"
#include "data/orders/customer_orders.h"
#include "ui/record_editor.h"

inline constexpr TRights OrderEditRights{TRight::CustomerOrdersEdit};

// Where the headers of orders and offers differ.
struct OrderHeaderShape {
    QString Name;
    QString Caption;
    RecordWrites<CustomerOrder> Writes;
    std::function<std::optional<CustomerOrder>(TId id)> Read;
    bool ClosedBox = false; // an order is closed by hand, and a retail receiver makes it one for stock
    // An offer's issuer keeps a footer of his own under "Podpis użytkownika", and its remarks have a template.
    std::function<void()> Footer = {};
};

// The id 0 opens a new header with the preset's fields. Gives the id of the saved header.
std::optional<TId> EditOrderHeader(const OrderHeaderShape& shape, TId id, const CustomerOrder& preset = {});

std::optional<TId> EditCustomerOrder(TId id);
std::optional<TId> EditOrderWithPresets(const CustomerOrder& preset);
