#include "analysis/orders/supplier_order_state_queries.h"

#include "analysis/orders/order_line_reads.h"
#include "core/definitions/kinds.h"
#include "core/numbers.h"
#include "core/sql/read_beside.h"
#include "data/dictionaries/contractors.h"

#include <algorithm>

namespace {

// The latest receipt of each of the orders, or of each of their items, among the receipt lines linked to them.
OrderItemMap<TDay> LastReceipts(const TDatabaseIdArray& orderIds, bool byItem)
{
    return SelectByOrderItem<TDay>(
        "select C.OrderId,%s,max(D.DocDate) from exordercontent C join flow F on F.Id=C.FlowId"
        " join document D on D.Id=F.DocumentId where D.DocType=%d and %s group by 1,2",
        byItem ? Sql("F.VocabularyId") : Sql("0"), TDocType::PZ, AmongIds("C.OrderId", orderIds));
}

TDay Found(const OrderItemMap<TDay>& dates, TId orderId, TId itemId)
{
    const auto found = dates.find({orderId, itemId});
    return found == dates.end() ? 0 : found->second;
}

} // namespace

std::vector<SupplierStateOrder> LoadSupplierOrders(const SupplierStateFilter& filter, TDay today)
{
    const OneMoment moment;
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
    conditions.push_back(Sql("true"));
    // The orders, the sums of their lines and their last receipts are read apart, the lines over the stretch of the
    // orders, and met here: grouped by the server, each order's lines were looked up through the lines' key.
    auto rows = SelectAll<SupplierStateOrder>(
        "select O.Id,O.Number,O.Code,A.Code,A.Name,O.SendDate,O.AcceptDate,O.Info,0,0,0,0,O.ValutId,ifnull(V.Code,'')"
        " from exordercard O join agent A on A.Id=O.AgentId left join valut V on V.Id=O.ValutId where %s"
        " order by O.Number",
        Sql::Join(conditions, " and "));
    if (rows.empty())
        return rows;
    const TDatabaseIdArray ids = DistinctIds(rows, &SupplierStateOrder::Id);
    auto receiptsBeside = ReadBeside([&ids] { return LastReceipts(ids, false); });
    const IdPositions asked(ids);
    struct Sums {
        TQuantity Ordered = 0;
        TQuantity Received = 0;
        qint64 Lacking = 0;
        bool AnyLine = false;
    };
    std::vector<Sums> sums(ids.size());
    for (const auto& [orderId, count, done] : SelectAllBinary<TId, TQuantity, TQuantity>(
             "select OrderId,Count,Done from exorderrequest where %s", AmongIds("OrderId", ids))) {
        const qsizetype place = asked.Of(orderId);
        if (place < 0)
            continue;
        Sums& sum = sums[place];
        sum.Ordered += count;
        sum.Received += done;
        sum.Lacking += count > done;
        sum.AnyLine = true;
    }
    const OrderItemMap<TDay> receipts = receiptsBeside.get();
    // An order without lines is open; one is closed only when none of its lines lacks anything.
    if (filter.Open != filter.Closed) {
        std::erase_if(rows, [&](const SupplierStateOrder& row) {
            const Sums& sum = sums[asked.Of(row.Id)];
            return (!sum.AnyLine || sum.Lacking > 0) != filter.Open;
        });
    }
    for (SupplierStateOrder& row : rows) {
        const Sums& sum = sums[asked.Of(row.Id)];
        row.Ordered = sum.Ordered;
        row.Received = sum.Received;
        row.LackingLines = sum.Lacking;
        row.LastReceipt = Found(receipts, row.Id, 0);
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
    const OneMoment moment;
    if (filter.OrderIds.empty())
        return {};
    const TDatabaseIdArray ids = DistinctIds(filter.OrderIds);
    // The orders, their lines over the orders' stretch, the items, units, suppliers' codes, reservations and receipts
    // are read apart and met here, as the customer orders' state does; the receipts are read on a connection of their
    // own meanwhile.
    auto receiptsBeside = ReadBeside([&ids] { return LastReceipts(ids, true); });
    struct Header {
        TId Id = 0;
        qint64 Number = 0;
        QString Code;
        TDay SendDate = 0;
        TDay AcceptDate = 0;
        TId SupplierId = 0;
        QString SupplierCode;
    };
    const OrderHeaders<Header> headers(
        ids, SelectAllBinary<Header>("select O.Id,O.Number,O.Code,O.SendDate,O.AcceptDate,O.AgentId,ifnull(G.Code,'')"
                                     " from exordercard O left join agent G on G.Id=O.AgentId where %s",
                                     AmongIds("O.Id", ids)));
    struct Line {
        TId OrderId = 0;
        TId ItemId = 0;
        TId UnitId = 0;
        TQuantity Count = 0;
        TQuantity Done = 0;
        TMoney Price = 0;
    };
    std::vector<Line> rows = SelectAllBinary<Line>(
        "select OrderId,VocabularyId,UnitId,Count,Done,Price from exorderrequest where %s", AmongIds("OrderId", ids));
    std::erase_if(rows, [&](const Line& line) { return !headers.Find(line.OrderId); });
    if (rows.empty())
        return {};
    // By item, then order.
    std::ranges::sort(rows, {},
                      [&](const Line& line) { return std::pair(line.ItemId, headers.Find(line.OrderId)->Number); });
    const TDatabaseIdArray items = DistinctIds(rows, &Line::ItemId);
    const auto labels = LoadFittingLabels(items, filter.ItemMask);
    std::unordered_map<TId, QString> units;
    for (auto& [id, code] : SelectAll<TId, QString>("select Id,Code from unit"))
        units.emplace(id, std::move(code));
    // The supplier's own code of an item is keyed here by the supplier and the item.
    const auto signs = SelectByOrderItem<QString>("select AgentId,VocabularyId,Sign from sign where %s",
                                                  AmongIds("VocabularyId", items));
    const auto allotted = SelectByOrderItem<TQuantity>("select ExOrderId,VocabularyId,sum(Count) from reservationwait"
                                                       " where ExOrderId in (%s) group by ExOrderId,VocabularyId",
                                                       ids);
    const OrderItemMap<TDay> receipts = receiptsBeside.get();
    std::vector<SupplierStateLine> lines;
    lines.reserve(rows.size());
    for (const Line& row : rows) {
        const auto label = labels.find(row.ItemId);
        if (label == labels.end())
            continue;
        const Header& header = *headers.Find(row.OrderId);
        const auto unit = units.find(row.UnitId);
        const auto sign = signs.find({header.SupplierId, row.ItemId});
        const auto reserved = allotted.find({row.OrderId, row.ItemId});
        SupplierStateLine& line = lines.emplace_back(SupplierStateLine{
            .OrderId = row.OrderId,
            .Number = header.Number,
            .Code = header.Code,
            .SendDate = header.SendDate,
            .AcceptDate = header.AcceptDate,
            .SupplierCode = ShownAgentCode(header.SupplierCode),
            .Item = label->second,
            .UnitCode = unit == units.end() ? QString() : unit->second,
            .Ordered = row.Count,
            .Received = row.Done,
            .Price = row.Price,
            .Sign = sign == signs.end() ? QString() : sign->second,
            .Allotted = reserved == allotted.end() ? 0 : reserved->second,
            .LastReceipt = Found(receipts, row.OrderId, row.ItemId),
        });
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
