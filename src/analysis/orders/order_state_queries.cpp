#include "analysis/orders/order_state_queries.h"

#include "analysis/orders/order_line_reads.h"
#include "core/sql/read_beside.h"
#include "data/dictionaries/contractors.h"
#include "data/orders/order_number.h"

#include <algorithm>
#include <tuple>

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

namespace {

// What the invoices took of each order's items: an issue line counts for its order through the document that it
// belongs to, or that it corrects.
struct InvoicedSum {
    TQuantity Count = 0;
    TDay LastDate = 0;
    bool CorrectionNeeded = false;
};

OrderItemMap<InvoicedSum> LoadInvoicedSums(const TDatabaseIdArray& orderIds)
{
    return SelectByOrderItem<InvoicedSum>(
        "select straight_join N.OrderId,F.VocabularyId,sum(F.DisposedCount),max(I.RegDate),max(I.CorNeed)=1"
        " from ordercontent N join flow F on F.Id=N.FlowId"
        " join documentinvoice DI on DI.DocumentId=if(F.DoqumentId<>0,F.DoqumentId,F.DocumentId)"
        " join invoice I on I.Id=DI.InvoiceId where N.OrderId in (%s) group by N.OrderId,F.VocabularyId",
        orderIds);
}

} // namespace

std::vector<OrderStateLine> LoadOrderStateLines(const OrderStateFilter& filter)
{
    const OneMoment moment;
    if (filter.OrderIds.empty())
        return {};
    TDatabaseIdArray ids = DistinctIds(filter.OrderIds);
    // The headers, the lines, the invoiced and the reserved quantities are read apart and met here, the lines over
    // the stretch of the orders: joined by the server, each line was looked up through the orders' key, which took
    // several times as long as reading them all. The invoices are summed on a connection of their own meanwhile.
    auto invoicedBeside = ReadBeside([&ids] { return LoadInvoicedSums(ids); });
    struct Header {
        TId Id = 0;
        TDay RegDate = 0;
        qint64 Number = 0;
        QString Code;
        QString ForeignSymbol;
        TDay DoneDate = 0;
    };
    const OrderHeaders<Header> headers(
        ids, SelectAllBinary<Header>("select Id,RegDate,Number,Code,AgentCode,DoneDate from ordercard where %s",
                                     AmongIds("Id", ids)));
    struct Line {
        TId Id = 0;
        TId OrderId = 0;
        TId ItemId = 0;
        bool ForeignPrice = false;
        TQuantity Count = 0;
        TQuantity Done = 0;
        TDay DoneDate = 0;
        QString Info;
        TMoney Price = 0;
    };
    std::vector<Line> rows = SelectAllBinary<Line>(
        "select Id,OrderId,VocabularyId,UseValut=1,Count,Done,DoneDate,Info,Price from orderrequest where %s",
        AmongIds("OrderId", ids));
    std::erase_if(rows, [&](const Line& line) { return !headers.Find(line.OrderId); });
    struct Reservation {
        TQuantity Reserved = 0;
        TQuantity Acquiring = 0;
    };
    const auto reservations = SelectByOrderItem<Reservation>(
        "select OrderId,VocabularyId,sum(if(ExStockId>0,Count,0)),sum(if(ExStockId>0,0,Count)) from"
        " reservationwait where CommisionId=0 and OrderId in (%s) group by OrderId,VocabularyId",
        ids);
    const auto invoiced = invoicedBeside.get();
    if (rows.empty())
        return {};
    // A line whose item is gone from the catalogue, or does not fit the mask, is left out.
    const auto labels = LoadFittingLabels(DistinctIds(rows, &Line::ItemId), filter.ItemMask);
    // By order, item and line, as the lines of an order stand in its key.
    std::ranges::sort(rows, {}, [](const Line& line) { return std::tuple(line.OrderId, line.ItemId, line.Id); });
    std::vector<OrderStateLine> lines;
    lines.reserve(rows.size());
    for (Line& row : rows) {
        const auto label = labels.find(row.ItemId);
        if (label == labels.end())
            continue;
        const Header& header = *headers.Find(row.OrderId);
        const OrderItem key{row.OrderId, row.ItemId};
        const auto sold = invoiced.find(key);
        const InvoicedSum invoice = sold == invoiced.end() ? InvoicedSum{} : sold->second;
        const auto held = reservations.find(key);
        const Reservation reservation = held == reservations.end() ? Reservation{} : held->second;
        lines.push_back({.OrderId = row.OrderId,
                         .Item = label->second,
                         .ForeignPrice = row.ForeignPrice,
                         .OrderDate = header.RegDate,
                         .Number = header.Number,
                         .Code = header.Code,
                         .ForeignSymbol = header.ForeignSymbol,
                         .Ordered = row.Count,
                         .Issued = row.Done,
                         .Term = row.DoneDate != 0 ? row.DoneDate : header.DoneDate,
                         .Invoiced = invoice.Count,
                         .InvoiceDate = invoice.LastDate,
                         .CorrectionNeeded = invoice.CorrectionNeeded,
                         .Info = std::move(row.Info),
                         .Price = row.Price,
                         .Reserved = reservation.Reserved,
                         .Acquiring = reservation.Acquiring});
    }
    return lines;
}
