#include "data/orders/reservation_list.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/input_limits.h"
#include "core/session.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/admin/state.h"
#include "data/orders/order_number.h"

#include <array>

namespace {

// What the checks of the writers read, under the aliases they use.
Sql ReservationLocks()
{
    return Sql("reservationwait write,vocabulary4 D write,ordercard write,ordercard O write,agent A write,"
               "orderrequest write,exordercard write,exorderrequest Q write,recount T write,commision write,"
               "commisionrequest write,stock write,content write");
}

// Production orders still open, or closed within the last week.
constexpr int RecentlyClosedDays = 7;

// On the columns of `reservationwait`, named by `table`.
Sql FilterConditions(const ReservationFilter& filter, const QString& table)
{
    std::vector<Sql> conditions;
    const auto add = [&](TId id, const QString& column) {
        if (id >= 0)
            conditions.push_back(Sql("%s=%d", Sql::Trusted(table + '.' + column), id));
    };
    add(filter.OrderId, "OrderId");
    add(filter.CommisionId, "CommisionId");
    add(filter.ExOrderId, "ExOrderId");
    add(filter.ExCommisionId, "ExCommisionId");
    add(filter.ExStockId, "ExStockId");
    return conditions.empty() ? Sql() : Sql(" and %s", Sql::Join(conditions, " and "));
}

// "(date) remarks"; without a date, the remarks alone.
QString Described(TDay day, const QString& remarks)
{
    return ((day != 0 ? '(' + FormatDate(day) + ") " : QString()) + remarks).trimmed();
}

Sql RecentCommision(SqlFormat<> alias)
{
    return Sql("(%s.CloseDate=0 or %s.RegDate>%d)", Sql(alias), Sql(alias), GetSystemDate() - RecentlyClosedDays);
}

// The existing reservations, each shown by the first object that the filter leaves open.
void AddReservations(TReservationList& list, const ReservationFilter& filter, TId itemId)
{
    for (const auto& [orderId, commisionId, exOrderId, exCommisionId, exStockId, id, count, priority, info, personName,
                      login, orderNumber, orderCode, orderAgent, commKey, commNumber, commCode, commProduct, exNumber,
                      exCode, exAgent, exKey, exCommNumber, exCommCode, exProduct, stockCode, stockName] :
         SelectAll<TId, TId, TId, TId, TId, TId, TQuantity, int, QString, QString, QString, qint64, QString, QString,
                   QString, qint64, QString, QString, qint64, QString, QString, QString, qint64, QString, QString,
                   QString, QString>(
             "select R.OrderId,R.CommisionId,R.ExOrderId,R.ExCommisionId,R.ExStockId,R.Id,R.Count,R.Priority,"
             "ifnull(R.Info,''),ifnull(U.PersonName,''),ifnull(U.Name,''),"
             "ifnull(O.Number,0),ifnull(O.Code,''),ifnull(OA.Name,''),"
             "ifnull(CT.Code,''),ifnull(C.Number,0),ifnull(C.Code,''),ifnull(CD.Name,''),"
             "ifnull(X.Number,0),ifnull(X.Code,''),ifnull(XA.Name,''),"
             "ifnull(ET.Code,''),ifnull(E.Number,0),ifnull(E.Code,''),ifnull(ED.Name,''),"
             "ifnull(S.Code,''),ifnull(S.Name,'') from reservationwait R left join user U on U.Id=R.UserId "
             "left join ordercard O on O.Id=R.OrderId left join agent OA on OA.Id=O.AgentId "
             "left join commision C on C.Id=R.CommisionId left join commcode CT on CT.Id=C.CommCodeId "
             "left join vocabulary4 CD on CD.Id=C.VocabularyId "
             "left join exordercard X on X.Id=R.ExOrderId left join agent XA on XA.Id=X.AgentId "
             "left join commision E on E.Id=R.ExCommisionId left join commcode ET on ET.Id=E.CommCodeId "
             "left join vocabulary4 ED on ED.Id=E.VocabularyId left join stock S on S.Id=R.ExStockId "
             "where R.VocabularyId=%d%s order by R.Id",
             itemId, FilterConditions(filter, "R"))) {
        TReservationData row{.Id = id,
                             .OrderId = orderId,
                             .CommisionId = commisionId,
                             .ExOrderId = exOrderId,
                             .ExCommisionId = exCommisionId,
                             .ExStockId = exStockId,
                             .Count = count,
                             .Priority = priority,
                             .IsReservation = true,
                             .UserName = personName.trimmed().isEmpty() ? login.trimmed() : personName.trimmed(),
                             .Info = info};
        if (filter.OrderId < 0 && orderId != 0) {
            row.ObjectKind = TReservationObject::Order;
            row.ObjectSymbol = FormatOrderNumber(orderNumber, orderCode);
            row.ObjectName = orderAgent;
        } else if (filter.CommisionId < 0 && commisionId != 0) {
            row.ObjectKind = TReservationObject::CommisionNeed;
            row.ObjectSymbol = FormatCommisionNumber(commKey, commNumber, commCode);
            row.ObjectName = commProduct;
        } else if (filter.ExOrderId < 0 && exOrderId != 0) {
            row.ObjectKind = TReservationObject::ExOrder;
            row.ObjectSymbol = FormatOrderNumber(exNumber, exCode);
            row.ObjectName = exAgent;
        } else if (filter.ExCommisionId < 0 && exCommisionId != 0) {
            row.ObjectKind = TReservationObject::CommisionSupply;
            row.ObjectSymbol = FormatCommisionNumber(exKey, exCommNumber, exCommCode);
            row.ObjectName = exProduct;
        } else {
            row.ObjectKind = TReservationObject::Stock;
            row.ObjectSymbol = stockCode;
            row.ObjectName = stockName;
        }
        list.push_back(row);
    }
}

// A candidate for the list: the filter's row with the object, what it frees or lacks, and its symbol, name and
// description.
void AddCandidate(TReservationList& list, TReservationData row, TId TReservationData::*object, TId id, TQuantity count,
                  TReservationObject kind, std::array<QString, 3> shown)
{
    row.*object = id;
    row.Count = count;
    row.ObjectKind = kind;
    row.ObjectSymbol = shown[0];
    row.ObjectName = shown[1];
    row.Info = shown[2];
    list.push_back(row);
}

// Sources with some of the item free, for the consumer.
void AddSources(TReservationList& list, ReservationConsumer consumer, TId itemId)
{
    const TReservationData base{.OrderId = consumer.OrderId, .CommisionId = consumer.CommisionId};
    for (const auto& [id, number, code, agent, accepted, info, free] :
         SelectAll<TId, qint64, QString, QString, TDay, QString, TQuantity>(
             "select X.Id,X.Number,X.Code,ifnull(A.Name,''),X.AcceptDate,ifnull(X.Info,''),"
             "round((Q.Count-Q.Done)*ifnull(T.Nominator,1)/ifnull(T.Denominator,1))-ifnull(W.Reserved,0) F "
             "from exorderrequest Q join exordercard X on X.Id=Q.OrderId "
             "left join recount T on T.VocabularyId=Q.VocabularyId and T.UnitId=Q.UnitId "
             "left join agent A on A.Id=X.AgentId left join (select ExOrderId,sum(Count) Reserved from reservationwait "
             "where VocabularyId=%d and ExOrderId<>0 group by ExOrderId) W on W.ExOrderId=X.Id "
             "where Q.VocabularyId=%d and Q.Count>Q.Done having F>0 order by X.Number",
             itemId, itemId)) {
        AddCandidate(list, base, &TReservationData::ExOrderId, id, free, TReservationObject::ExOrder,
                     {FormatOrderNumber(number, code), agent, Described(accepted, QString(info).replace('\r', ' '))});
    }
    for (const auto& [id, key, number, code, product, endDate, info, free] :
         SelectAll<TId, QString, qint64, QString, QString, TDay, QString, TQuantity>(
             "select C.Id,ifnull(T.Code,''),C.Number,C.Code,D.Name,C.EndDate,ifnull(C.Info,''),"
             "C.Count-C.Done-ifnull(W.Reserved,0) F from commision C left join commcode T on T.Id=C.CommCodeId "
             "join vocabulary4 D on D.Id=C.VocabularyId left join (select ExCommisionId,sum(Count) Reserved "
             "from reservationwait where VocabularyId=%d and ExCommisionId<>0 group by ExCommisionId) W "
             "on W.ExCommisionId=C.Id where C.VocabularyId=%d and C.Count>C.Done and %s having F>0 order by C.Number",
             itemId, itemId, RecentCommision("C"))) {
        AddCandidate(list, base, &TReservationData::ExCommisionId, id, free, TReservationObject::CommisionSupply,
                     {FormatCommisionNumber(key, number, code), product, Described(endDate, info)});
    }
    const std::vector<TStockType> kinds{TStockType::SUR, TStockType::PWY, TStockType::WYG,
                                        TStockType::HAN, TStockType::NAR, TStockType::UOB};
    for (const auto& [id, code, name, free] : SelectAll<TId, QString, QString, TQuantity>(
             "select S.Id,S.Code,S.Name,N.Stock-ifnull(W.Reserved,0) F from stock S "
             "join (select StockId,sum(Count) Stock from content where VocabularyId=%d group by StockId) N "
             "on N.StockId=S.Id left join (select ExStockId,sum(Count) Reserved from reservationwait "
             "where VocabularyId=%d and ExStockId<>0 group by ExStockId) W on W.ExStockId=S.Id "
             "where S.StockType in (%s) having F>0 order by S.Code",
             itemId, itemId, kinds)) {
        AddCandidate(list, base, &TReservationData::ExStockId, id, free, TReservationObject::Stock,
                     {code, name, "ze stanu"});
    }
}

// Consumers that lack some of the item, for the source. A warehouse is not offered orders that only fill stock.
void AddDemands(TReservationList& list, const ReservationFilter& filter, TId itemId)
{
    const TReservationData base{.ExOrderId = std::max<TId>(filter.ExOrderId, 0),
                                .ExCommisionId = std::max<TId>(filter.ExCommisionId, 0),
                                .ExStockId = std::max<TId>(filter.ExStockId, 0)};
    const Sql notRetail = filter.ExStockId > 0 ? Sql(" and A.H=0") : Sql();
    for (const auto& [id, number, code, agent, lineDate, orderDate, info, missing] :
         SelectAll<TId, qint64, QString, QString, TDay, TDay, QString, TQuantity>(
             "select O.Id,O.Number,O.Code,ifnull(A.Name,''),Q.DoneDate,O.DoneDate,ifnull(Q.Info,''),"
             "Q.Count-Q.Done-ifnull(W.Reserved,0) F from orderrequest Q join ordercard O on O.Id=Q.OrderId "
             "left join agent A on A.Id=O.AgentId left join (select OrderId,sum(Count) Reserved from reservationwait "
             "where VocabularyId=%d and OrderId<>0 group by OrderId) W on W.OrderId=O.Id "
             "where Q.VocabularyId=%d and Q.Count>Q.Done%s having F>0 order by O.Number",
             itemId, itemId, notRetail)) {
        AddCandidate(list, base, &TReservationData::OrderId, id, missing, TReservationObject::Order,
                     {FormatOrderNumber(number, code), agent, Described(lineDate != 0 ? lineDate : orderDate, info)});
    }
    for (const auto& [id, key, number, code, product, endDate, info, missing] :
         SelectAll<TId, QString, qint64, QString, QString, TDay, QString, TQuantity>(
             "select C.Id,ifnull(T.Code,''),C.Number,C.Code,D.Name,C.EndDate,ifnull(C.Info,''),"
             "N.Missing-ifnull(W.Reserved,0) F from commision C left join commcode T on T.Id=C.CommCodeId "
             "join vocabulary4 D on D.Id=C.VocabularyId join (select CommisionId,sum(Count-Done) Missing "
             "from commisionrequest where VocabularyId=%d and (Pmr&3)=0 and Count>Done group by CommisionId) N "
             "on N.CommisionId=C.Id left join (select CommisionId,sum(Count) Reserved from reservationwait "
             "where VocabularyId=%d and CommisionId<>0 group by CommisionId) W on W.CommisionId=C.Id "
             "where %s having F>0 order by C.Number",
             itemId, itemId, RecentCommision("C"))) {
        AddCandidate(list, base, &TReservationData::CommisionId, id, missing, TReservationObject::CommisionNeed,
                     {FormatCommisionNumber(key, number, code), product, Described(endDate, info)});
    }
}

TQuantity Need(ReservationConsumer consumer, TId itemId)
{
    std::optional<LineCounts> need;
    if (consumer.OrderId > 0)
        need = GetOrderLineCounts(consumer.OrderId, itemId);
    else if (consumer.CommisionId > 0)
        need = GetCommisionNeedCounts(consumer.CommisionId, itemId);
    else
        return 0;
    const TQuantity reserved = consumer.OrderId > 0 ? SumReservations({.OrderId = consumer.OrderId}, itemId)
                                                    : SumReservations({.CommisionId = consumer.CommisionId}, itemId);
    return need.value_or(LineCounts{}).Count - need.value_or(LineCounts{}).Done - reserved;
}

std::optional<TQuantity> Free(const ReservationRow& source)
{
    if (source.ExOrderId > 0) {
        const LineCounts line = GetExOrderLineCounts(source.ExOrderId, source.VocabularyId).value_or(LineCounts{});
        return line.Count - line.Done - SumReservations({.ExOrderId = source.ExOrderId}, source.VocabularyId);
    }
    if (source.ExCommisionId > 0) {
        const LineCounts order = GetCommisionCountDone(source.ExCommisionId).value_or(LineCounts{});
        return order.Count - order.Done - SumReservations({.ExCommisionId = source.ExCommisionId}, source.VocabularyId);
    }
    if (source.ExStockId > 0)
        return GetStockCount(source.ExStockId, source.VocabularyId) -
               SumReservations({.ExStockId = source.ExStockId}, source.VocabularyId);
    return std::nullopt;
}

// The first object of the reservation that is gone, in the order the user is told of them.
std::optional<QString> MissingObject(const ReservationRow& row)
{
    if (!Exists("select Id from vocabulary4 D where Id=%d", row.VocabularyId))
        return "Index został skasowany";
    if (row.OrderId > 0 && !Exists("select Id from ordercard where Id=%d", row.OrderId))
        return "Zamówienie od odbiorcy zostało skasowano";
    if (row.CommisionId > 0 && !Exists("select Id from commision where Id=%d", row.CommisionId))
        return "Zlecenie docelowe zostało skasowano";
    if (row.ExOrderId > 0 && !Exists("select Id from exordercard where Id=%d", row.ExOrderId))
        return "Zamówienie do dostawcy zostało skasowano";
    if (row.ExCommisionId > 0 && !Exists("select Id from commision where Id=%d", row.ExCommisionId))
        return "Zlecenie źródłowe zostało skasowano";
    if (row.ExStockId > 0 && !Exists("select Id from stock where Id=%d", row.ExStockId))
        return "Magazyn został skasowany";
    return std::nullopt;
}

} // namespace

TReservationList LoadReservationList(const ReservationFilter& filter, TId itemId)
{
    TReservationList list;
    AddReservations(list, filter, itemId);
    if (filter.OrderId > 0 || filter.CommisionId > 0)
        AddSources(list, {std::max<TId>(filter.OrderId, 0), std::max<TId>(filter.CommisionId, 0)}, itemId);
    else
        AddDemands(list, filter, itemId);
    return list;
}

TQuantity SumReservations(const ReservationFilter& filter, TId itemId)
{
    const Sql item = itemId > 0 ? Sql("=%d", itemId) : Sql("<>0");
    return SelectValue<TQuantity>("select ifnull(sum(Count),0) from reservationwait where VocabularyId%s%s", item,
                                  FilterConditions(filter, "reservationwait"));
}

std::optional<LineCounts> GetOrderLineCounts(TId orderId, TId itemId)
{
    return SelectOne<LineCounts>("select Count,Done from orderrequest where OrderId=%d and VocabularyId=%d", orderId,
                                 itemId);
}

std::optional<LineCounts> GetExOrderLineCounts(TId exOrderId, TId itemId)
{
    return SelectOne<LineCounts>("select round(Q.Count*ifnull(T.Nominator,1)/ifnull(T.Denominator,1)),"
                                 "round(Q.Done*ifnull(T.Nominator,1)/ifnull(T.Denominator,1)) from exorderrequest Q "
                                 "left join recount T on T.VocabularyId=Q.VocabularyId and T.UnitId=Q.UnitId "
                                 "where Q.OrderId=%d and Q.VocabularyId=%d",
                                 exOrderId, itemId);
}

std::optional<LineCounts> GetCommisionNeedCounts(TId commisionId, TId itemId)
{
    return SelectOne<LineCounts>("select sum(Count),sum(Done) from commisionrequest where CommisionId=%d and "
                                 "VocabularyId=%d having count(*)>0",
                                 commisionId, itemId);
}

std::optional<LineCounts> GetCommisionCountDone(TId commisionId)
{
    return SelectOne<LineCounts>("select Count,Done from commision where Id=%d", commisionId);
}

TQuantity GetStockCount(TId stockId, TId itemId)
{
    return SelectValue<TQuantity>("select ifnull(sum(Count),0) from content where StockId=%d and VocabularyId=%d",
                                  stockId, itemId);
}

std::optional<ObjectCaption> GetOrderCaption(TId orderId)
{
    const auto row = SelectOne<qint64, QString, QString, bool>(
        "select O.Number,O.Code,ifnull(A.Name,''),ifnull(A.H,0)<>0 from ordercard O "
        "left join agent A on A.Id=O.AgentId where O.Id=%d",
        orderId);
    if (!row)
        return std::nullopt;
    const auto& [number, code, name, retail] = *row;
    return ObjectCaption{FormatOrderNumber(number, code), name, retail};
}

std::optional<ObjectCaption> GetExOrderCaption(TId exOrderId)
{
    const auto row = SelectOne<qint64, QString, QString>(
        "select X.Number,X.Code,ifnull(A.Name,'') from exordercard X left join agent A on A.Id=X.AgentId "
        "where X.Id=%d",
        exOrderId);
    if (!row)
        return std::nullopt;
    const auto& [number, code, name] = *row;
    return ObjectCaption{FormatOrderNumber(number, code), name};
}

std::optional<ObjectCaption> GetCommisionCaption(TId commisionId)
{
    const auto row = SelectOne<QString, qint64, QString, QString>(
        "select ifnull(T.Code,''),C.Number,C.Code,ifnull(D.Name,'') from commision C "
        "left join commcode T on T.Id=C.CommCodeId left join vocabulary4 D on D.Id=C.VocabularyId where C.Id=%d",
        commisionId);
    if (!row)
        return std::nullopt;
    const auto& [key, number, code, product] = *row;
    return ObjectCaption{FormatCommisionNumber(key, number, code), product};
}

std::optional<ObjectCaption> GetStockCaption(TId stockId)
{
    const auto row = SelectOne<QString, QString, int>("select Code,Name,StockType from stock where Id=%d", stockId);
    if (!row)
        return std::nullopt;
    const auto& [code, name, kind] = *row;
    return ObjectCaption{code, name + " (" + DefStockTable[static_cast<TStockType>(kind)].Name + ')'};
}

TQuantity GetReservableCount(const ReservationRow& reservation)
{
    const TQuantity need = Need({reservation.OrderId, reservation.CommisionId}, reservation.VocabularyId);
    const std::optional<TQuantity> free = Free(reservation);
    return free ? std::min(need, *free) : std::max<TQuantity>(need, 0);
}

std::optional<ReservationRow> GetReservation(TId id)
{
    return SelectOne<ReservationRow>(
        "select reservationwait.Id,Priority,OrderId,CommisionId,ExOrderId,ExCommisionId,ExStockId,VocabularyId,"
        "UserId,Count,ifnull(reservationwait.Info,''),ifnull(A.H,0)<>0 from reservationwait "
        "left join ordercard O on O.Id=OrderId left join agent A on A.Id=O.AgentId where reservationwait.Id=%d",
        id);
}

Result<TId> InsertReservation(const ReservationRow& reservation)
{
    if (const Result<> checked = CheckLimit(reservation.Count, InputLimits::OrderedCount, "Ilość"); !checked)
        return Refuse(checked.error());
    return LockedWrite(ReservationLocks(), [&]() -> Result<TId> {
        if (const auto missing = MissingObject(reservation))
            return Refuse(*missing);
        if (reservation.Count <= 0 || reservation.Count > GetReservableCount(reservation))
            return Refuse(ReservationNotAvailableText);
        return Insert("insert into reservationwait set OrderId=%d, CommisionId=%d, ExOrderId=%d, ExCommisionId=%d, "
                      "ExStockId=%d, VocabularyId=%d, UserId=%d, Count=%d, Priority=%d, Info='%s'",
                      reservation.OrderId, reservation.CommisionId, reservation.ExOrderId, reservation.ExCommisionId,
                      reservation.ExStockId, reservation.VocabularyId, CurrentUserId, reservation.Count,
                      reservation.Priority, reservation.Info.trimmed());
    });
}

Result<> UpdateReservation(const ReservationRow& reservation)
{
    if (const Result<> checked = CheckLimit(reservation.Count, InputLimits::OrderedCount, "Ilość"); !checked)
        return checked;
    return LockedWrite(ReservationLocks(), [&]() -> Result<> {
        const std::optional<ReservationRow> stored = GetReservation(reservation.Id);
        if (!stored)
            return Refuse("Rezerwacja została skasowana");
        // Only an increase must still be free: a source that lost its goods may still be relieved.
        const TQuantity increase = reservation.Count - stored->Count;
        if (reservation.Count <= 0 || (increase > 0 && increase > GetReservableCount(*stored)))
            return Refuse(ReservationNotAvailableText);
        Execute("update reservationwait set Count=%d, Priority=%d, Info='%s' where Id=%d", reservation.Count,
                reservation.Priority, reservation.Info.trimmed(), reservation.Id);
        return {};
    });
}

Result<> DeleteReservation(TId id)
{
    return LockedWrite("reservationwait write", [&]() -> Result<> {
        Execute("delete from reservationwait where Id=%d", id);
        return {};
    });
}
