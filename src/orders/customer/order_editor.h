// The dialogs in which an order or a request for an offer is opened or its header changed: one for customers' orders
// and offers, one for supplier orders and requests for offers to suppliers.
#pragma once

#include "core/definitions/rights.h"
#include "data/orders/customer_orders.h"
#include "data/orders/supplier_header.h"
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

// Where the headers of supplier orders and of requests for offers to suppliers differ.
struct SupplierHeaderShape {
    QString Name;
    QString Caption;
    TRights Rights; // any one of them
    RecordWrites<SupplierOrderHeader> Writes;
    std::function<std::optional<SupplierOrderHeader>(TId id)> Read;
    bool SupplierFixed = false; // a saved header keeps its supplier, whose card the button then opens
    // A supplier without a currency of its own leaves the header without one, where an order keeps the currency it
    // had.
    bool NoValutWithoutSupplierOwn = false;
};

// The id 0 opens a new header with the preset's symbol, supplier, currency and remarks; a preset without a currency
// takes the base one. Gives the id of the saved header.
std::optional<TId> EditSupplierHeader(const SupplierHeaderShape& shape, TId id, const SupplierOrderHeader& preset = {});
