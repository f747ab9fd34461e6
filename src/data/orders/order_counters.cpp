#include "data/orders/order_counters.h"

#include "core/numbers.h"
#include "core/sql/sql.h"

namespace {

// The value for the line's order and item; 0 for the other lines.
Sql ByLine(const OrderDoneChanges& values)
{
    Sql cases;
    for (const auto& [line, value] : values)
        cases += Sql(" when OrderId=%d and VocabularyId=%d then %d", line.first, line.second, value);
    return Sql("case%s else 0 end", cases);
}

void SetClosedWhereComplete(const std::set<TId>& orderIds, bool closed)
{
    if (!orderIds.empty())
        Execute("update ordercard set Closed=%d where Id in (%s) and not exists "
                "(select 1 from orderrequest where OrderId=ordercard.Id and Done<Count)",
                closed, orderIds);
}

// `exordercontent` has no key on the order, so its rows are reached through the order's documents.
OrderDoneChanges ReceivedCounts(const std::set<TId>& exOrderIds)
{
    OrderDoneChanges received;
    for (const Sql& document : {Sql("flow.DocumentId"), Sql("flow.DoqumentId")}) {
        for (const auto& [orderId, itemId, count] : SelectAll<TId, TId, TQuantity>(
                 "select documentorder.OrderId,VocabularyId,sum(DisposedCount) from documentorder "
                 "straight_join flow on %s=documentorder.DocumentId "
                 "straight_join exordercontent on FlowId=flow.Id and exordercontent.OrderId=documentorder.OrderId "
                 "where documentorder.OrderId in (%s) group by 1,2",
                 document, exOrderIds))
            received[{orderId, itemId}] += count;
    }
    return received;
}

} // namespace

void ChangeOrderDone(const OrderDoneChanges& changes)
{
    if (changes.empty())
        return;
    std::set<TId> touched;
    std::set<TId> lowered;
    for (const auto& [line, change] : changes) {
        touched.insert(line.first);
        if (change < 0)
            lowered.insert(line.first);
    }
    SetClosedWhereComplete(lowered, false);
    Execute("update orderrequest set Done=Done+%s where OrderId in (%s)", ByLine(changes), touched);
    CloseFulfilledOrder(touched);
}

void CloseFulfilledOrder(const std::set<TId>& orderIds)
{
    SetClosedWhereComplete(orderIds, true);
}

void RecountExOrderDone(const std::set<TId>& exOrderIds)
{
    if (exOrderIds.empty())
        return;
    OrderDoneChanges done = ReceivedCounts(exOrderIds);
    for (const auto& [orderId, itemId, nominator, denominator] :
         SelectAll<TId, TId, qint64, qint64>("select OrderId,VocabularyId,Nominator,Denominator from exorderrequest "
                                             "join recount using (VocabularyId,UnitId) where OrderId in (%s)",
                                             exOrderIds)) {
        TQuantity& count = done[{orderId, itemId}];
        count = MulDiv(count, denominator, nominator);
    }
    if (!done.empty())
        Execute("update exorderrequest set Done=%s where OrderId in (%s)", ByLine(done), exOrderIds);
}
