#include "data/orders/reservations.h"

#include <algorithm>
#include <functional>

namespace {

bool Holds(const ReservationRow& row, TId stockId, TId itemId)
{
    return row.ExStockId == stockId && row.VocabularyId == itemId;
}

bool IsFor(const ReservationRow& row, ReservationConsumer consumer)
{
    return (consumer.OrderId != 0 && row.OrderId == consumer.OrderId) ||
           (consumer.CommisionId != 0 && row.CommisionId == consumer.CommisionId);
}

bool WaitsFor(const ReservationRow& row, ReservationSource source)
{
    return row.ExStockId == 0 && row.Count > 0 &&
           ((source.ExOrderId != 0 && row.ExOrderId == source.ExOrderId) ||
            (source.ExCommisionId != 0 && row.ExCommisionId == source.ExCommisionId));
}

ReservationRow InStock(ReservationRow row, TId stockId, TQuantity count)
{
    row.Priority = StockReservationPriority;
    row.ExOrderId = 0;
    row.ExCommisionId = 0;
    row.ExStockId = stockId;
    row.Count = count;
    return row;
}

} // namespace

TQuantity ReservedForOthers(const ReservationRows& rows, TId stockId, TId itemId, ReservationConsumer own)
{
    TQuantity reserved = 0;
    for (const ReservationRow& row : rows) {
        if (Holds(row, stockId, itemId) && !IsFor(row, own))
            reserved += row.Count;
    }
    return reserved;
}

ReservationRows AssignWaitingReservations(ReservationRows& rows, ReservationSource source, StockChange received)
{
    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].VocabularyId == received.ItemId && WaitsFor(rows[i], source))
            queue.push_back(i);
    }
    std::ranges::stable_sort(queue, std::greater{}, [&](std::size_t i) { return rows[i].Priority; });

    ReservationRows served;
    for (const std::size_t i : queue) {
        if (received.Count <= 0)
            break;
        ReservationRow part = InStock(rows[i], received.StockId, std::min(rows[i].Count, received.Count));
        served.push_back(part);
        received.Count -= part.Count;
        rows[i].Count -= part.Count;
        if (part.ForStock)
            continue;
        if (rows[i].Count == 0) {
            rows[i] = part;
        } else {
            part.Id = 0;
            rows.push_back(part);
        }
    }
    return served;
}

void ConsumeOrderReservations(ReservationRows& rows, ReservationConsumer consumer, StockChange issued)
{
    for (ReservationRow& row : rows) {
        if (!Holds(row, issued.StockId, issued.ItemId) || !IsFor(row, consumer))
            continue;
        const TQuantity consumed = std::min(row.Count, issued.Count);
        row.Count -= consumed;
        issued.Count -= consumed;
    }
}
