// Reservations one at a time: what the reservation window lists, what may still be reserved, and its writers.
#pragma once

#include "core/result.h"
#include "data/orders/reservations.h"

#include <optional>
#include <vector>

// The object a row of the reservation window stands for.
enum class TReservationObject { Order, CommisionNeed, ExOrder, CommisionSupply, Stock };

// An existing reservation, or a candidate for one: a source with something free for a consumer, or a consumer that
// lacks something for a source. A candidate carries both sides' ids, ready to become a reservation.
struct TReservationData {
    TId Id = 0; // 0 for a candidate
    TId OrderId = 0;
    TId CommisionId = 0;
    TId ExOrderId = 0;
    TId ExCommisionId = 0;
    TId ExStockId = 0;
    TQuantity Count = 0; // of a candidate, what is free or missing
    int Priority = 0;
    TReservationObject ObjectKind = TReservationObject::Order;
    bool IsReservation = false;
    QString ObjectSymbol;
    QString ObjectName;
    QString UserName;
    QString Info;
};
using TReservationList = std::vector<TReservationData>;

// The ids a list or a sum is limited to; -1 is any.
struct ReservationFilter {
    TId OrderId = -1;
    TId CommisionId = -1;
    TId ExOrderId = -1;
    TId ExCommisionId = -1;
    TId ExStockId = -1;
};

// The item's reservations that match, then the candidates: free sources when the filter names a consumer, else
// the demands still open.
TReservationList LoadReservationList(const ReservationFilter& filter, TId itemId);
TQuantity SumReservations(const ReservationFilter& filter, TId itemId);

struct LineCounts {
    TQuantity Count = 0;
    TQuantity Done = 0;
};
std::optional<LineCounts> GetOrderLineCounts(TId orderId, TId itemId);
// In the item's base unit.
std::optional<LineCounts> GetExOrderLineCounts(TId exOrderId, TId itemId);
// All the production order's requirements of the item.
std::optional<LineCounts> GetCommisionNeedCounts(TId commisionId, TId itemId);
// Of the production order's product.
std::optional<LineCounts> GetCommisionCountDone(TId commisionId);
// The plain stock of the item in the warehouse.
TQuantity GetStockCount(TId stockId, TId itemId);

// What the objects are called in the reservation windows.
struct ObjectCaption {
    QString Symbol;
    QString Name;
    bool Retail = false; // a customer order of a retail receiver, which only fills the warehouse
};
std::optional<ObjectCaption> GetOrderCaption(TId orderId);
std::optional<ObjectCaption> GetExOrderCaption(TId exOrderId);
std::optional<ObjectCaption> GetCommisionCaption(TId commisionId);
// The warehouse's code, and its name with the name of its kind.
std::optional<ObjectCaption> GetStockCaption(TId stockId);

// The smaller of what the consumer still needs beyond its reservations and what the source has free.
TQuantity GetReservableCount(const ReservationRow& reservation);

std::optional<ReservationRow> GetReservation(TId id);
// For the logged-in user, once the item, the consumer, the source and the quantity have been checked.
Result<TId> InsertReservation(const ReservationRow& reservation);
// Changes the quantity, the priority and the remarks; an increase must still be reservable.
Result<> UpdateReservation(const ReservationRow& reservation);
Result<> DeleteReservation(TId id);

inline const QString ReservationNotAvailableText = "Podana ilość już nie jest dostępna lub wymagana";
