#include "analysis/orders/supplier_order_state_queries.h"

#include "core/definitions/kinds.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"

namespace {

// The latest receipt of each order, or of each of its items, among the receipt lines linked to the orders.
Sql LastReceipts(const Sql& orders, bool byItem)
{
    return Sql("select C.OrderId%s,max(D.DocDate) LastDate from exordercontent C join flow F on F.Id=C.FlowId"
               " join document D on D.Id=F.DocumentId where D.DocType=%d and C.OrderId in (%s) group by C.OrderId%0:s",
               byItem ? Sql(",F.VocabularyId") : Sql(), TDocType::PZ, orders);
}

} // namespace

std::vector<SupplierStateOrder> LoadSupplierOrders(const SupplierStateFilter& filter, TDay today)
{
    std::vector<Sql> conditions;
    if (filter.SupplierId != 0)
        conditions.push_back(Sql("O.AgentId=%d", filter.SupplierId));
    if (filter.SentFrom > 0)
        conditions.push_back(Sql("O.SendDate>=%d", filter.SentFrom));
    if (filter.SentTo > 0)
        conditions.push_back(Sql("O.SendDate<=%d", filter.SentTo));
    if (filter.AcceptTo > 0)
        conditions.push_back(Sql("O.AcceptDate<=%d", filter.AcceptTo));
    if (filter.ValutId != 0)
        conditions.push_back(Sql("O.ValutId=%d", filter.ValutId));
    conditions.push_back(Sql("A.Id=O.AgentId"));
    const Sql where = Sql::Join(conditions, " and ");
    // An order without lines is open; one is closed only when none of its lines lacks anything.
    Sql having;
    if (filter.Open != filter.Closed)
        having = filter.Open ? Sql(" having sum(R.Count) is null or sum(R.Count>R.Done)>0")
                             : Sql(" having sum(R.Count>R.Done)=0");
    auto rows = SelectAll<SupplierStateOrder>(
        "select O.Id,O.Number,O.Code,A.Code,A.Name,O.SendDate,O.AcceptDate,O.Info,ifnull(sum(R.Count),0),"
        "ifnull(sum(R.Done),0),ifnull(sum(R.Count>R.Done),0),ifnull(P.LastDate,0),O.ValutId,ifnull(V.Code,'')"
        " from exordercard O join agent A on A.Id=O.AgentId left join exorderrequest R on R.OrderId=O.Id"
        " left join (%s) P on P.OrderId=O.Id left join valut V on V.Id=O.ValutId"
        " where %s group by O.Id%s order by O.Number",
        LastReceipts(Sql("select O.Id from exordercard O,agent A where %s", where), false), where, having);
    for (SupplierStateOrder& row : rows) {
        row.SupplierCode = ShownAgentCode(row.SupplierCode);
        row.SupplierName = ShownAgentCode(row.SupplierName);
        const SupplierOrderFacts facts{.Ordered = row.Ordered,
                                       .Received = row.Received,
                                       .Lacking = row.LackingLines > 0,
                                       .SendDate = row.SendDate,
                                       .AcceptDate = row.AcceptDate};
        row.Delay = SupplierOrderDelay(!facts.Lacking, row.AcceptDate, row.LastReceipt, today);
        row.Status = SupplierStatusOf(SupplierProgressOf(facts), row.Delay);
    }
    return rows;
}

std::vector<SupplierStateLine> LoadSupplierOrderLines(const SupplierStateLineFilter& filter, TDay today)
{
    if (filter.OrderIds.empty())
        return {};
    const TDatabaseIdArray& ids = filter.OrderIds;
    auto lines = SelectAll<SupplierStateLine>(
        "select O.Id,O.Number,O.Code,O.SendDate,O.AcceptDate,ifnull(G.Code,''),%s,ifnull(LU.Code,''),R.Count,R.Done,"
        "R.Price,ifnull(S.Sign,''),ifnull(W.Allotted,0),ifnull(P.LastDate,0)"
        " from exordercard O join exorderrequest R on R.OrderId=O.Id %s left join unit LU on LU.Id=R.UnitId"
        " left join agent G on G.Id=O.AgentId left join sign S on S.AgentId=O.AgentId and S.VocabularyId=R.VocabularyId"
        " left join (select ExOrderId,VocabularyId,sum(Count) Allotted from reservationwait where ExOrderId in (%s)"
        " group by ExOrderId,VocabularyId) W on W.ExOrderId=O.Id and W.VocabularyId=R.VocabularyId"
        " left join (%s) P on P.OrderId=O.Id and P.VocabularyId=R.VocabularyId"
        " where O.Id in (%2:s) and %4:s order by R.VocabularyId,O.Number",
        ItemLabelColumns(), JoinItem("R.VocabularyId"), ids, LastReceipts(Sql("%s", ids), true),
        ItemMaskCondition(filter.ItemMask));
    for (SupplierStateLine& line : lines) {
        line.SupplierCode = ShownAgentCode(line.SupplierCode);
        line.Value = RoundDiv(Wide(line.Ordered) * line.Price, 1000);
        line.InWayValue = RoundDiv(Wide(line.InWay()) * line.Price, 1000);
        const bool lacking = line.Ordered > line.Received;
        line.Delay = SupplierOrderDelay(!lacking, line.AcceptDate, line.LastReceipt, today);
        line.Status = SupplierStatusOf(SupplierProgressOf({.Ordered = line.Ordered,
                                                           .Received = line.Received,
                                                           .Lacking = lacking,
                                                           .SendDate = line.SendDate,
                                                           .AcceptDate = line.AcceptDate}),
                                       line.Delay);
    }
    return lines;
}
