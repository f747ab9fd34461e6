#include "warehouse/trade/order_queries.h"

#include "core/sql/sql.h"
#include "data/orders/order_number.h"

LookupList LoadAgentOrderLookup(TradeSide side, TId agentId, bool openOnly)
{
    const bool isSupplier = side == TradeSide::Supplier;
    const Sql isOpen = isSupplier
                           ? Sql("exists (select 1 from exorderrequest R where R.OrderId=O.Id and R.Count>R.Done)")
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
