#include "warehouse/trade/order_queries.h"

#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/orders/order_number.h"

LookupList LoadAgentOrderLookup(TradeSide side, TId agentId, bool openOnly)
{
    const bool isSupplier = side == TradeSide::Supplier;
    const Sql isOpen = isSupplier ? Sql("exists (select 1 from exorderrequest R where R.OrderId=O.Id and R.Count>R.Done)")
                                  : Sql("O.Closed=0");
    LookupList orders;
    for (const auto& [id, number, code] : SelectAll<TId, qint64, QString>(
             "select O.Id,O.Number,O.Code from %s O where O.AgentId=%d and %s order by O.Number desc",
             isSupplier ? Sql("exordercard") : Sql("ordercard"), agentId, openOnly ? isOpen : Sql("true")))
        orders.push_back({id, FormatOrderNumber(number, code)});
    return orders;
}

TId GetExOrderValutId(TId exOrderId)
{
    return SelectValue<TId>("select ValutId from exordercard where Id=%d", exOrderId);
}

QStringList LoadConsumerNumbers(const std::vector<ReservationConsumer>& consumers)
{
    TDatabaseIdArray orderIds;
    TDatabaseIdArray commisionIds;
    for (const ReservationConsumer& consumer : consumers) {
        orderIds.push_back(consumer.OrderId);
        commisionIds.push_back(consumer.CommisionId);
    }
    QStringList numbers;
    for (const auto& [number, code] :
         SelectAll<qint64, QString>("select Number,Code from ordercard where Id in (%s) order by Number", orderIds))
        numbers << "Zamówienie " + FormatOrderNumber(number, code);
    for (const auto& [symbol, number, code] : SelectAll<QString, qint64, QString>(
             "select T.Code,M.Number,M.Code from commision M join commcode T on T.Id=M.CommCodeId "
             "where M.Id in (%s) order by M.Number",
             commisionIds))
        numbers << "Zlecenie " + FormatCommisionNumber(symbol, number, code);
    return numbers;
}
