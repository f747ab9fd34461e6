#include "data/orders/supplier_orders.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/input_limits.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/orders/order_amounts.h"
#include "data/orders/order_number.h"

namespace {

const QString AgentGoneText = "Kontrahent został skasowany";
const QString ValutGoneText = "Waluta została skasowana";

// Lines are kept broken by CR alone.
QString StoredInfo(const SupplierOrderHeader& order)
{
    return QString(order.Info).remove('\n').trimmed();
}

// An order without lines has no sums: it is open and closed at once.
Sql StateCondition(const SupplierOrderFilter& filter)
{
    if (filter.Open == filter.Closed)
        return {};
    return filter.Open ? Sql(" having count(R.OrderId)=0 or Dif>0") : Sql(" having Dif<=0");
}

} // namespace

Result<> CheckSupplierHeaderDates(const SupplierOrderHeader& order)
{
    if (Result<> checked = FirstRefusal(
            {CheckRecordDayOrNone(order.SendDate, "Wysłano"), CheckRecordDayOrNone(order.AcceptDate, "Realizacja")});
        !checked)
        return checked;
    if (order.SendDate != 0 && order.AcceptDate != 0 && order.AcceptDate < order.SendDate)
        return Refuse("Termin realizacji nie może poprzedzać daty wysłania");
    return {};
}

std::optional<SupplierOrderHeader> GetSupplierOrder(TId id)
{
    return SelectOne<SupplierOrderHeader>(
        "select Id,Number,Code,AgentId,ValutId,SendDate,AcceptDate,ifnull(Info,'') from exordercard where Id=%d", id);
}

Result<TId> InsertSupplierOrder(const SupplierOrderHeader& order)
{
    if (Result<> checked = CheckSupplierHeaderDates(order); !checked)
        return Refuse(checked.error());
    return LockedWrite(
        "state write,agent write,valut write,exordercard write,user write,message write,messagesend write",
        [&]() -> Result<TId> {
            if (!AgentExists(order.AgentId))
                return Refuse(AgentGoneText);
            if (order.ValutId > 0 && !ValutExists(order.ValutId))
                return Refuse(ValutGoneText);
            const qint64 number = OrderNumberOf(GetSystemYear(), NextSeriesNumber(StateKeys::ExOrderNumber));
            const TId id = Insert("insert into exordercard set Number=%d, Code='%s', AgentId=%d, ValutId=%d, "
                                  "SendDate=%d, AcceptDate=%d, Info='%s'",
                                  number, order.Code.trimmed(), order.AgentId, order.ValutId, order.SendDate,
                                  order.AcceptDate, StoredInfo(order));
            NotifyUsersOfRecord(TMessageKind::SupplierOrder, id);
            return id;
        });
}

Result<> UpdateSupplierOrder(const SupplierOrderHeader& order)
{
    if (Result<> checked = CheckSupplierHeaderDates(order); !checked)
        return checked;
    return LockedWrite("exordercard write,valut write", [&]() -> Result<> {
        if (!Exists("select Id from exordercard where Id=%d", order.Id))
            return Refuse(OrderDeletedText);
        if (order.ValutId > 0 && !ValutExists(order.ValutId))
            return Refuse(ValutGoneText);
        Execute("update exordercard set ValutId=%d, SendDate=%d, AcceptDate=%d, Info='%s' where Id=%d", order.ValutId,
                order.SendDate, order.AcceptDate, StoredInfo(order), order.Id);
        return {};
    });
}

Result<> DeleteSupplierOrder(TId id)
{
    return LockedWrite("exordercard write,exorderrequest write,exordercontent write,reservationwait write",
                       [&]() -> Result<> {
                           if (Exists("select OrderId from exordercontent where OrderId=%d limit 1", id))
                               return Refuse("Zamówienie jest użyte w dokumentach");
                           Execute("delete from reservationwait where ExOrderId=%d", id);
                           Execute("delete from exorderrequest where OrderId=%d", id);
                           Execute("delete from exordercard where Id=%d", id);
                           return {};
                       });
}

TExOrderList LoadSupplierOrderList(const SupplierOrderFilter& filter)
{
    const auto rows = SelectAll<TId, qint64, QString, TId, QString, QString, TDay, TDay, QString, TQuantity, TQuantity,
                                TQuantity, TQuantity, qint64>(
        "select O.Id,O.Number,O.Code,O.AgentId,ifnull(A.Code,''),ifnull(A.Name,''),O.SendDate,O.AcceptDate,"
        "ifnull(O.Info,''),ifnull(sum(if(R.VocabularyId=%d,R.Count,0)),0),"
        "ifnull(sum(if(R.VocabularyId=%0:d,R.Count-R.Done,0)),0),ifnull(sum(R.Count),0),ifnull(sum(R.Done),0),"
        "ifnull(sum(R.Count>R.Done),0) Dif"
        " from exordercard O left join agent A on A.Id=O.AgentId left join exorderrequest R on R.OrderId=O.Id"
        " group by O.Id%s order by O.Number",
        filter.ItemId, StateCondition(filter));
    TExOrderList list;
    list.reserve(rows.size());
    for (const auto& [id, number, code, agentId, agentCode, agentName, sendDate, acceptDate, info, itemCount,
                      itemRemain, ordered, received, lacking] : rows)
        list.push_back({.Id = id,
                        .Number = number,
                        .Code = code,
                        .AgentId = agentId,
                        .AgentCode = ShownAgentCode(agentCode),
                        .AgentName = agentName,
                        .SendDate = sendDate,
                        .AcceptDate = acceptDate,
                        .Info = info,
                        .ItemCount = itemCount,
                        .ItemRemain = itemRemain,
                        .State = SupplierOrderStateOf({.Ordered = ordered,
                                                       .Received = received,
                                                       .Lacking = lacking > 0,
                                                       .SendDate = sendDate,
                                                       .AcceptDate = acceptDate})});
    return list;
}

SupplierOrderTotal GetSupplierOrderTotal(TId id)
{
    SupplierOrderTotal total{
        .ValutCode = SelectValue<QString>(
            "select ifnull(V.Code,'') from exordercard C left join valut V on V.Id=C.ValutId where C.Id=%d", id)};
    const auto lines = SelectAll<ExOrderLineTerms>("select Count,Price from exorderrequest where OrderId=%d", id);
    total.HasLines = !lines.empty();
    total.Net = ExOrderNet(lines);
    return total;
}
