#include "data/orders/customer_orders.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/vat_rates.h"
#include "data/orders/order_number.h"

#include <set>

namespace {

const QString AgentGoneText = "Kontrahent został skasowany";

Sql StateCondition(const CustomerOrderFilter& filter)
{
    if (filter.Open == filter.Closed)
        return {};
    return Sql("O.Closed=%d", filter.Closed ? 1 : 0);
}

// Open orders of which a line has stock or a coming delivery reserved.
std::set<TId> OrdersWithReservations()
{
    const auto ids = SelectAll<TId>(
        "select distinct W.OrderId from reservationwait W join ordercard O on O.Id=W.OrderId and O.Closed=0"
        " join orderrequest R on R.OrderId=W.OrderId and R.VocabularyId=W.VocabularyId where W.Count>0");
    return {ids.begin(), ids.end()};
}

} // namespace

std::optional<CustomerOrder> GetCustomerOrder(TId id)
{
    return SelectOne<CustomerOrder>("select Id,Number,Code,AgentId,PayAgentId,AgentCode,RegDate,DoneDate,"
                                    "ifnull(Info,''),Closed<>0 from ordercard where Id=%d",
                                    id);
}

Result<TId> InsertCustomerOrder(const CustomerOrder& order)
{
    if (const Result<> checked = CheckRecordDayOrNone(order.DoneDate, "Termin realizacji"); !checked)
        return Refuse(checked.error());
    return LockedWrite(
        "state write,agent write,ordercard write,user write,message write,messagesend write", [&]() -> Result<TId> {
            if (!AgentExists(order.AgentId) || !AgentExists(order.PayAgentId))
                return Refuse(AgentGoneText);
            const TDay regDate = GetSystemDate();
            const qint64 number = OrderNumberOf(GetSystemYear(), NextSeriesNumber(StateKeys::OrderNumber));
            const TId id = Insert("insert into ordercard set Number=%d, Code='%s', AgentId=%d, PayAgentId=%d, "
                                  "AgentCode='%s', RegDate=%d, DoneDate=%d, Info='%s', Closed=0",
                                  number, order.Code, order.AgentId, order.PayAgentId, order.AgentCode, regDate,
                                  order.DoneDate, QString(order.Info).remove('\n'));
            NotifyUsersOfRecord(TMessageKind::CustomerOrder, id);
            return id;
        });
}

Result<> UpdateCustomerOrder(const CustomerOrder& order)
{
    if (const Result<> checked = CheckRecordDayOrNone(order.DoneDate, "Termin realizacji"); !checked)
        return checked;
    return LockedWrite("ordercard write,orderrequest write", [&]() -> Result<> {
        if (!Exists("select Id from ordercard where Id=%d", order.Id))
            return Refuse(OrderDeletedText);
        const TDay latestLine = SelectValue("select max(DoneDate) from orderrequest where OrderId=%d", order.Id);
        if (order.DoneDate != 0 && order.DoneDate < latestLine)
            return Refuse("Kolizja terminów realizacji");
        Execute("update ordercard set AgentCode='%s', DoneDate=%d, Info='%s', Closed=%d where Id=%d", order.AgentCode,
                order.DoneDate, QString(order.Info).remove('\n'), order.Closed ? 1 : 0, order.Id);
        return {};
    });
}

Result<> DeleteCustomerOrder(TId id)
{
    return LockedWrite("ordercard write,orderrequest write,ordercontent write,reservationwait write",
                       [&]() -> Result<> {
                           if (Exists("select OrderId from ordercontent where OrderId=%d limit 1", id))
                               return Refuse("Zamówienie jest użyte w dokumentach");
                           Execute("delete from reservationwait where OrderId=%d", id);
                           Execute("delete from orderrequest where OrderId=%d", id);
                           Execute("delete from ordercard where Id=%d", id);
                           return {};
                       });
}

TOrderList LoadCustomerOrderList(const CustomerOrderFilter& filter)
{
    auto rows = SelectAll<TOrderData>(
        "select O.Id,O.Number,O.Code,O.AgentId,ifnull(A.Code,''),ifnull(A.Name,''),ifnull(G.Discount,0),"
        "ifnull(G.Name,''),O.AgentCode,O.RegDate,O.DoneDate,ifnull(min(if(R.DoneDate<>0,R.DoneDate,O.DoneDate)),0),"
        "O.Closed<>0,ifnull(O.Info,''),ifnull(sum(if(R.VocabularyId=%d,R.Count-R.Done,0)),0),"
        "ifnull(sum(if(R.VocabularyId=%0:d,R.Count,0)),0),count(R.Id),ifnull(max(R.Done>0),0)"
        " from ordercard O left join agent A on A.Id=O.AgentId left join agent G on G.Id=O.PayAgentId"
        " left join orderrequest R on R.OrderId=O.Id %s group by O.Id order by O.Id",
        filter.ItemId, Where({StateCondition(filter)}));
    const std::set<TId> reserved = filter.Open ? OrdersWithReservations() : std::set<TId>();
    for (TOrderData& row : rows) {
        row.AgentKey = ShownAgentCode(row.AgentKey);
        if (row.FirstDelivery == 0)
            row.FirstDelivery = row.DoneDate;
        row.Started = row.Started || reserved.contains(row.Id);
        row.Status = CustomerOrderStatusOf({.Lines = row.Lines, .Closed = row.Closed, .Started = row.Started});
    }
    return rows;
}

std::vector<OrderLineTerms> LoadCustomerOrderTerms(TId orderId)
{
    // A line without a rate of its own counts at the default one, as the confirmation prints it.
    const TPercent defaultRate = GetDefaultVat().value_or(Vat{}).Percent;
    return SelectAll<OrderLineTerms>("select R.Count,R.Price,R.Discount,ifnull(V.Percent,%d) from orderrequest R"
                                     " left join vat V on V.Id=R.VatId where R.OrderId=%d order by R.Id",
                                     defaultRate, orderId);
}
