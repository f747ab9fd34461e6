// Windows of orders and reservations that earlier folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <optional>

// What a picker's filter is told about a customer or supplier order.
struct OrderChoice {
    TId Id = 0;
    TId AgentId = 0;
    bool IsOpen = false;
};

struct OrderPicking {
    TId Current = 0;
    bool ShowOpen = true;
    bool ShowClosed = false;
    std::function<bool(const OrderChoice&)> Accepts;
};

// Customer orders.
inline Entry<std::optional<TId>(const OrderPicking& picking)> PickOrder;
inline Entry<bool(TId orderId)> EditOrder;
// The window of an order's lines.
inline Entry<void(TId orderId)> ExecuteOrderContain;
// The order's confirmation for the customer, with prices for the kind 0 and without them for 1.
inline Entry<void(TId orderId, int kind)> PrintOrder;

// Customers' requests for offers: the window of an offer's lines, and the offer printed for the customer.
inline Entry<void(TId offerId)> ExecuteEmOrderContain;
inline Entry<void(TId offerId)> PrintDocEmOrder;

// Supplier orders.
inline Entry<std::optional<TId>(const OrderPicking& picking)> PickExOrder;
inline Entry<bool(TId exOrderId)> EditExOrder;
// A new supplier order proposed with a symbol, remarks, a supplier and a currency (the base one for 0). Gives the id of
// the saved order.
inline Entry<std::optional<TId>(const QString& code, const QString& info, TId supplierId, TId valutId)>
    EditExOrderPreset;
// The window of a supplier order's lines.
inline Entry<void(TId exOrderId)> ExecuteExOrderContain;
// A supplier order on paper, and in a new letter to the supplier: with prices for the kind 3, without them for 2, and
// as a request for an offer for 0.
inline Entry<void(TId exOrderId, int kind)> PrintDocExOrder;
inline Entry<void(TId exOrderId, int kind)> OpenExOrderMail;

// A supplier's assortment and terms. Gives an item only in select mode.
inline Entry<std::optional<TId>(TId supplierId, TId currentItemId, bool selectMode)> PickExKwant;
inline Entry<void(TId itemId)> ExecuteIndexSuppliers;
// The suppliers of an item, to choose one.
inline Entry<std::optional<TId>(TId itemId, TId currentSupplierId)> PickIndexSupplier;

// Whose need or supply the reservation window is about; its object id is of that kind.
enum class TReservationMode { OrderNeed, CommisionNeed, ExOrderSupply, CommisionSupply, Stock };

inline Entry<void(TId itemId, TId objectId, TReservationMode mode)> ExecuteReservationWait;
// A new supplier order with a line of the item, for what the reservation window found missing. True when it was saved.
inline Entry<bool(TId itemId, TQuantity count)> OrderFromSupplier;
