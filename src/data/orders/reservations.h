// How goods that arrive and leave change the reservations. A reservation holds a quantity, never a lot.
#pragma once

#include "data/documents/document.h"

#include <QStringList>

#include <vector>

// A `reservationwait` row: one consumer, and one of the three sources.
struct ReservationRow {
    TId Id = 0;
    int Priority = 0;
    TId OrderId = 0;
    TId CommisionId = 0;
    TId ExOrderId = 0;
    TId ExCommisionId = 0;
    TId ExStockId = 0;
    TId VocabularyId = 0;
    TId UserId = 0;
    TQuantity Count = 0;
    QString Info;
    bool ForStock = false; // The consumer is a retail receiver's order, which only asks to fill the warehouse.

    bool operator==(const ReservationRow&) const = default;
};
using ReservationRows = std::vector<ReservationRow>;

inline constexpr int StockReservationPriority = 3;

// A quantity of an item that enters or leaves a warehouse.
struct StockChange {
    TId StockId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
};

// The supplier order or the production order that delivers.
struct ReservationSource {
    TId ExOrderId = 0;
    TId ExCommisionId = 0;
};

// What the warehouse holds of the item for consumers other than `own`.
TQuantity ReservedForOthers(const ReservationRows& rows, TId stockId, TId itemId, ReservationConsumer own);

// Turns the reservations that wait for `source` into stock reservations as far as the goods go, the highest priority
// and then the oldest first. What serves an order for stock just leaves the reservation. Returns the served parts.
ReservationRows AssignWaitingReservations(ReservationRows& rows, ReservationSource source, StockChange received);

// Lowers the consumer's stock reservations, the oldest first.
void ConsumeOrderReservations(ReservationRows& rows, ReservationConsumer consumer, StockChange issued);

// In the order of their ids.
ReservationRows LoadReservationRows(const TDatabaseIdArray& itemIds);

// Writes what the functions above made of `loaded`, in two statements at most.
void SaveReservationRows(const ReservationRows& loaded, const ReservationRows& changed);

// The numbers of the consumers' orders, for the message that follows a receipt.
QStringList LoadConsumerNumbers(const std::vector<ReservationConsumer>& consumers);
