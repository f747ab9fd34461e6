#include "analysis/orders/order_state_queries.h"

#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/orders/order_number.h"

#include <algorithm>
#include <unordered_map>

QString CustomerOrderRow::NumberText() const
{
    return FormatOrderNumber(Number, Code);
}

QString OrderStateLine::NumberText() const
{
    return FormatOrderNumber(Number, Code);
}

std::vector<CustomerOrderRow> LoadCustomerOrders(const OrderStateOrderFilter& filter)
{
    std::vector<Sql> conditions;
    if (filter.ReceiverId != 0)
        conditions.push_back(Sql("Q.AgentId=%d", filter.ReceiverId));
    if (filter.BuyerId != 0)
        conditions.push_back(Sql("Q.PayAgentId=%d", filter.BuyerId));
    if (filter.From > 0)
        conditions.push_back(Sql("Q.RegDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.RegDate<=%d", filter.To));
    if (filter.Open != filter.Closed)
        conditions.push_back(filter.Open ? Sql("Q.Closed=0") : Sql("Q.Closed<>0"));
    conditions.push_back(Sql("A.Id=Q.AgentId"));
    auto rows = SelectAll<CustomerOrderRow>(
        "select Q.Id,Q.Number,Q.Code,A.Code,Q.AgentCode,Q.RegDate,Q.DoneDate,Q.Info from ordercard Q,agent A where %s"
        " order by Q.Number",
        Sql::Join(conditions, " and "));
    for (CustomerOrderRow& row : rows)
        row.ReceiverCode = ShownAgentCode(row.ReceiverCode);
    return rows;
}

std::vector<OrderStateLine> LoadOrderStateLines(const OrderStateFilter& filter)
{
    if (filter.OrderIds.empty())
        return {};
    const TDatabaseIdArray& ids = filter.OrderIds;
    // Invoices and reservations are summed apart by order and item, so that neither repeats the other's rows. An
    // issue line counts for its order through the document that it belongs to, or that it corrects. The issue lines
    // are read from the orders' own links first: left to itself the server walks every line of each item. The items
    // are looked up below, once each rather than once a line, and the lines put in order here.
    std::vector<OrderStateLine> lines = SelectAll<OrderStateLine>(
        "select O.Id,R.VocabularyId,'','','',0,R.UseValut=1,O.RegDate,O.Number,O.Code,O.AgentCode,R.Count,R.Done,"
        "if(R.DoneDate<>0,R.DoneDate,O.DoneDate),ifnull(V.Invoiced,0),ifnull(V.InvoiceDate,0),ifnull(V.CorNeed,0)=1,"
        "R.Info,R.Price,ifnull(W.Reserved,0),ifnull(W.Acquiring,0)"
        " from ordercard O join orderrequest R on R.OrderId=O.Id"
        " left join (select straight_join N.OrderId,F.VocabularyId,sum(F.DisposedCount) Invoiced,max(I.RegDate) "
        "InvoiceDate,"
        "max(I.CorNeed) CorNeed from ordercontent N join flow F on F.Id=N.FlowId"
        " join documentinvoice DI on DI.DocumentId=if(F.DoqumentId<>0,F.DoqumentId,F.DocumentId)"
        " join invoice I on I.Id=DI.InvoiceId where N.OrderId in (%s) group by N.OrderId,F.VocabularyId) V"
        " on V.OrderId=O.Id and V.VocabularyId=R.VocabularyId"
        " left join (select OrderId,VocabularyId,sum(if(ExStockId>0,Count,0)) Reserved,"
        "sum(if(ExStockId>0,0,Count)) Acquiring from reservationwait where CommisionId=0 and OrderId in (%0:s)"
        " group by OrderId,VocabularyId) W on W.OrderId=O.Id and W.VocabularyId=R.VocabularyId"
        " where O.Id in (%0:s)%s",
        ids, filter.BasePriceOnly ? Sql(" and R.UseValut<>1") : Sql());
    if (lines.empty())
        return lines;
    TDatabaseIdArray items;
    for (const OrderStateLine& line : lines)
        items.push_back(line.Item.Id);
    std::ranges::sort(items);
    items.erase(std::ranges::unique(items).begin(), items.end());
    // A line whose item is gone from the catalogue, or does not fit the mask, is left out.
    std::unordered_map<TId, ItemLabel> labels;
    for (ItemLabel& label : SelectAll<ItemLabel>("select %s from %s where D.Id in (%s) and %s", ItemLabelColumns(),
                                                 ItemTables(), items, ItemMaskCondition(filter.ItemMask))) {
        const TId id = label.Id;
        labels.emplace(id, std::move(label));
    }
    std::erase_if(lines, [&](OrderStateLine& line) {
        const auto label = labels.find(line.Item.Id);
        if (label == labels.end())
            return true;
        line.Item = label->second;
        return false;
    });
    std::ranges::stable_sort(lines, {},
                             [](const OrderStateLine& line) { return std::pair(line.OrderId, line.Item.Id); });
    return lines;
}
