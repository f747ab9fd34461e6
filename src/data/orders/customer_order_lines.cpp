#include "data/orders/customer_order_lines.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "data/orders/order_line_rules.h"

#include <map>

namespace {

struct LineReservations {
    TId ItemId = 0;
    TQuantity Reserved = 0;
    TQuantity Waiting = 0;
};

// The order's due date, unless the order is gone.
// The writers of lines check under them that the order, the item and the rate are still there.
constexpr const char* LineLocks =
    "ordercard write,orderrequest write,reservationwait write,vocabulary4 D write,vat write";

Result<TDay> OrderDueDate(const CustomerOrderLine& line)
{
    const std::optional<TDay> due = SelectOne<TDay>("select DoneDate from ordercard where Id=%d", line.OrderId);
    if (!due)
        return Refuse(OrderDeletedText);
    if (*due != 0 && line.DoneDate > *due)
        return Refuse("Kolizja terminów realizacji");
    return *due;
}

} // namespace

std::optional<OrderLinesHeading> GetCustomerOrderLinesHeading(TId orderId)
{
    auto heading = SelectOne<OrderLinesHeading>(
        "select C.Number,C.Code,A.Code,A.Name,A.ValutId from ordercard C,agent A where C.Id=%d and A.Id=C.PayAgentId",
        orderId);
    if (heading)
        heading->BuyerCode = ShownAgentCode(heading->BuyerCode);
    return heading;
}

TOrderContainList LoadCustomerOrderLineRows(TId orderId)
{
    auto rows = SelectAll<TOrderContainData>(
        "select %s,ifnull(U.Id,0),R.VatId,R.Count,R.Done,R.Price,R.UseValut<>0,R.Discount,ifnull(V.Percent,0),"
        "ifnull(V.Code,''),R.DoneDate,ifnull(R.Info,''),0,0 from orderrequest R %s left join vat V on V.Id=R.VatId"
        " where R.OrderId=%d order by R.Id",
        ItemLabelColumns(), LeftJoinItem("R.VocabularyId"), orderId);
    std::map<TId, LineReservations> reservations;
    for (const LineReservations& sums : SelectAll<LineReservations>(
             "select VocabularyId,sum(if(ExStockId<>0,Count,0)),sum(if(ExStockId=0,Count,0)) from reservationwait"
             " where OrderId=%d group by VocabularyId",
             orderId))
        reservations[sums.ItemId] = sums;
    for (TOrderContainData& row : rows) {
        const auto found = reservations.find(row.Item.Id);
        if (found == reservations.end())
            continue;
        row.Reserved = found->second.Reserved;
        row.Waiting = found->second.Waiting;
        reservations.erase(found);
    }
    return rows;
}

Result<> DeleteCustomerOrderLines(TId orderId, const TDatabaseIdArray& itemIds)
{
    return LockedWrite("orderrequest write,ordercontent write,flow write,reservationwait write", [&]() -> Result<> {
        for (const TId itemId : itemIds) {
            if (Exists("select flow.Id from ordercontent join flow on flow.Id=ordercontent.FlowId"
                       " where ordercontent.OrderId=%d and flow.VocabularyId=%d",
                       orderId, itemId))
                continue;
            Execute("delete from reservationwait where OrderId=%d and VocabularyId=%d", orderId, itemId);
            Execute("delete from orderrequest where OrderId=%d and VocabularyId=%d", orderId, itemId);
        }
        return {};
    });
}

std::optional<OrderLineSetting> GetLineSetting(LineBook book, TId headerId)
{
    return SelectOne<OrderLineSetting>("select O.Number,O.Code,O.RegDate,O.DoneDate,A.Id,A.Discount,A.VatId,A.Status"
                                       " from %s O,agent A where O.Id=%d and A.Id=O.AgentId",
                                       book == LineBook::Offers ? Sql("emordercard") : Sql("ordercard"), headerId);
}

std::optional<OrderLineSetting> GetOrderLineSetting(TId orderId)
{
    return GetLineSetting(LineBook::Orders, orderId);
}

std::optional<CustomerOrderLine> GetLineOf(LineBook book, TId headerId, TId itemId)
{
    return SelectOne<CustomerOrderLine>("select OrderId,VocabularyId,Count,Price,UseValut<>0,Discount,VatId,DoneDate,"
                                        "ifnull(Info,'') from %s where OrderId=%d and VocabularyId=%d",
                                        book == LineBook::Offers ? Sql("emorderrequest") : Sql("orderrequest"),
                                        headerId, itemId);
}

std::optional<CustomerOrderLine> GetOrderLine(TId orderId, TId itemId)
{
    return GetLineOf(LineBook::Orders, orderId, itemId);
}

Result<> InsertCustomerOrderLine(const CustomerOrderLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price, line.Discount, line.DoneDate); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const auto due = OrderDueDate(line); !due)
            return tl::unexpected(due.error());
        if (Exists("select Id from orderrequest where OrderId=%d and VocabularyId=%d", line.OrderId, line.ItemId))
            return Refuse("Taki składnik już istnieje");
        OrThrow(CheckIndexExists(line.ItemId));
        OrThrow(CheckVatExists(line.VatId));
        Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Done=0, Price=%d, UseValut=%d, "
                "Discount=%d, VatId=%d, DoneDate=%d, Info='%s'",
                line.OrderId, line.ItemId, line.Count, line.Price, line.UseValut ? 1 : 0, line.Discount, line.VatId,
                line.DoneDate, line.Info.trimmed());
        return {};
    });
}

Result<> UpdateCustomerOrderLine(const CustomerOrderLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price, line.Discount, line.DoneDate); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const auto due = OrderDueDate(line); !due)
            return tl::unexpected(due.error());
        OrThrow(CheckVatExists(line.VatId));
        const auto stored = SelectOne<TQuantity, TQuantity>(
            "select Count,Done from orderrequest where OrderId=%d and VocabularyId=%d", line.OrderId, line.ItemId);
        if (!stored)
            return Refuse("Ten składnik zostal skasowany");
        const auto [oldCount, done] = *stored;
        if (line.Count < done)
            return Refuse("Została już zrealizowana większa ilość");
        if (line.Count < oldCount) {
            const ReservationCut cut = CutReservations(
                SelectAll<ReservationShare>("select Id,Count from reservationwait where OrderId=%d and VocabularyId=%d"
                                            " order by Priority desc,Id",
                                            line.OrderId, line.ItemId),
                LineNeed(line.Count, done));
            if (cut.Reduced)
                Execute("update reservationwait set Count=%d where Id=%d", cut.Reduced->Count, cut.Reduced->Id);
            if (!cut.Deleted.empty())
                Execute("delete from reservationwait where Id in (%s)", cut.Deleted);
        }
        Execute("update orderrequest set Count=%d, Price=%d, UseValut=%d, Discount=%d, VatId=%d, DoneDate=%d, "
                "Info='%s' where OrderId=%d and VocabularyId=%d",
                line.Count, line.Price, line.UseValut ? 1 : 0, line.Discount, line.VatId, line.DoneDate,
                line.Info.trimmed(), line.OrderId, line.ItemId);
        return {};
    });
}

CataloguePrices GetIndexPriceColumns(TId itemId)
{
    CataloguePrices prices{};
    const auto row = SelectOne<TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney,
                               TMoney, TMoney, TMoney, TMoney, TMoney, TMoney, TMoney>(
        "select HPrice,MPrice,Price01,Price02,Price03,Price04,Price05,Price06,Price07,Price08,Price09,Price10,"
        "Price11,Price12,Price13,Price14,Price15,Price16 from catalogue where VocabularyId=%d",
        itemId);
    if (row)
        std::apply([&prices](auto... price) { prices = {price...}; }, *row);
    return prices;
}

LineItemTerms ReadLineItemTerms(TId receiverId, TId itemId)
{
    const AgentItem key{receiverId, itemId};
    return ReadAtOneMoment([&] {
        return LineItemTerms{.Sign = GetIndexSign(key),
                             .Pkwiu = GetIndexPkwiu(itemId),
                             .Prices = GetIndexPriceColumns(itemId),
                             .VatId = ResolveVatId(receiverId, itemId),
                             .AgreedPrice = GetAgentIndexPrice(key),
                             .Discount = ResolveDiscount(receiverId, itemId)};
    });
}

bool PriceListInForeignCurrency(int level)
{
    const std::optional<PriceList> list = GetPriceList(level);
    return list && list->ValutId != 0 && list->ValutId != GetBaseValutId();
}
