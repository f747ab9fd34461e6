#include "data/orders/reservations.h"

#include "core/sql/bulk.h"
#include "core/texts.h"
#include "data/orders/order_number.h"

ReservationRows LoadReservationRows(const TDatabaseIdArray& itemIds)
{
    return SelectAll<ReservationRow>(
        "select reservationwait.Id,Priority,OrderId,CommisionId,ExOrderId,ExCommisionId,ExStockId,VocabularyId,UserId,"
        "Count,reservationwait.Info,agent.H from reservationwait "
        "left join ordercard on ordercard.Id=OrderId left join agent on agent.Id=ordercard.AgentId "
        "where VocabularyId in (%s) order by reservationwait.Id",
        itemIds);
}

void SaveReservationRows(const ReservationRows& loaded, const ReservationRows& changed)
{
    ReservationRows written;
    TDatabaseIdArray emptied;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (i < loaded.size() && changed[i] == loaded[i])
            continue;
        if (changed[i].Count > 0)
            written.push_back(changed[i]);
        else
            emptied.push_back(changed[i].Id);
    }

    InsertRows(
        Sql("reservationwait (Id,Priority,OrderId,CommisionId,ExOrderId,ExCommisionId,ExStockId,VocabularyId,UserId,"
            "Count,Info)"),
        written,
        [](const ReservationRow& row) {
            return Sql("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,'%s'", row.Id, row.Priority, row.OrderId, row.CommisionId,
                       row.ExOrderId, row.ExCommisionId, row.ExStockId, row.VocabularyId, row.UserId, row.Count,
                       row.Info);
        },
        Sql("on duplicate key update Priority=values(Priority), ExOrderId=values(ExOrderId), "
            "ExCommisionId=values(ExCommisionId), ExStockId=values(ExStockId), Count=values(Count)"));
    if (!emptied.empty())
        Execute("delete from reservationwait where Id in (%s)", emptied);
}

QStringList LoadConsumerNumbers(const std::vector<ReservationConsumer>& consumers)
{
    QStringList numbers;
    for (const auto& [number, code] :
         SelectAll<qint64, QString>("select Number,Code from ordercard where Id in (%s) order by Number",
                                    std::views::transform(consumers, &ReservationConsumer::OrderId)))
        numbers << FormatOrderNumber(number, code);
    for (const auto& [symbol, number, code] : SelectAll<QString, qint64, QString>(
             "select T.Code,M.Number,M.Code from commision M join commcode T on T.Id=M.CommCodeId "
             "where M.Id in (%s) order by M.Number",
             std::views::transform(consumers, &ReservationConsumer::CommisionId)))
        numbers << FormatCommisionNumber(symbol, number, code);
    return numbers;
}
