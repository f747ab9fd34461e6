#include "data/production/order_editing.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/input_limits.h"
#include "core/numbers.h"
#include "core/sql/bulk.h"
#include "data/admin/state.h"
#include "data/items/items.h"
#include "data/production/order_rules.h"
#include "data/production/requirements.h"
#include "data/technology/couplings.h"

namespace {

const QString HasDocumentsText = "Na złecenie już wystawiono dokument";

// The subcontractor, whom another workstation may have deleted while the order was edited.
Result<> CheckSubcontractor(const Commision& order)
{
    if (order.AgentId > 0 && !Exists("select Id from agent where Id=%d", order.AgentId))
        return Refuse("Kontrahent został skasowany");
    return {};
}

Sql CardLocks()
{
    return Sql("commision write,reservationwait write,%s", CommisionRequestLocks());
}

qint64 NextCommisionNumber(TDay regDate)
{
    return CommisionNumberBase(YearOf(regDate)) + NextSeriesNumber(StateKeys::CommisionNumber);
}

void ReleaseCommisionNumbers()
{
    const qint64 next = SelectValue("select max(Number) from commision") % CommisionNumbersPerYear + 1;
    if (next < GetStateValue(StateKeys::CommisionNumber).value_or(0))
        SetStateValue(StateKeys::CommisionNumber, next);
}

TId InsertCommisionRow(const Commision& order)
{
    const TId id =
        Insert("insert into commision set CommCodeId=%d,AgentId=%d,PartId=%d,Number=%d,Code='%s',Info='%s',"
               "VocabularyId=%d,Count=%d,RegDate=%d,EndDate=%d,CloseDate=%d,CompaundId=%d,CompaundCode=%d",
               order.CommCodeId, order.AgentId, order.PartId, order.Number, order.Code, order.Info, order.VocabularyId,
               order.Count, order.RegDate, order.EndDate, order.CloseDate, order.CompaundId, order.CompaundCode);
    if (order.VocabularyId > 0)
        BuildCommisionRequests({.VocabularyId = order.VocabularyId, .CommisionId = id, .Quantity = order.Count});
    return id;
}

void InsertCoupledOrders(const Commision& main, qint64 mainMultiplicity)
{
    for (const CompaundComponent& member : LoadCompaundMembers(main.CompaundId)) {
        if (member.ComponentId == main.VocabularyId)
            continue;
        Commision order = main;
        order.Number = NextCommisionNumber(main.RegDate);
        order.VocabularyId = member.ComponentId;
        order.Count = MulDiv(member.Count, main.Count, mainMultiplicity);
        order.PartId = 0;
        InsertCommisionRow(order);
    }
}

void DeleteNeedReservations(TId id)
{
    Execute("delete from reservationwait where CommisionId=%d", id);
}

void DeleteCommisionReservations(TId id)
{
    DeleteNeedReservations(id);
    Execute("delete from reservationwait where ExCommisionId=%d", id);
}

void TrimCommisionReservations(TId id, TQuantity newCount)
{
    const auto reserved = SelectAll<ReservedOutput>(
        "select Id,Count from reservationwait where ExCommisionId=%d order by Priority desc,Id", id);
    UpdateById(Sql("update reservationwait set Count="), TrimReservedOutput(reserved, newCount));
    Execute("delete from reservationwait where ExCommisionId=%d and Count=0", id);
    DeleteNeedReservations(id);
}

void RescaleCard(TId id, TQuantity newCount, TQuantity oldCount)
{
    if (newCount == oldCount || oldCount <= 0)
        return;
    std::map<TId, qint64> counts;
    std::map<TId, qint64> wastes;
    for (const auto& [lineId, count, waste] : SelectAll<TId, TQuantity, TQuantity>(
             "select Id,Count,Waste from commisionrequest where CommisionId=%d and NoMul=0", id)) {
        counts[lineId] = MulDiv(count, newCount, oldCount);
        wastes[lineId] = MulDiv(waste, newCount, oldCount);
    }
    UpdateById(Sql("update commisionrequest set Count="), counts);
    UpdateById(Sql("update commisionrequest set Waste="), wastes);
}

void UpdateCommisionRow(const Commision& order)
{
    if (order.CloseDate > 0)
        DeleteCommisionReservations(order.Id);
    Execute("update commision set AgentId=%d,PartId=%d,Count=%d,Info='%s',EndDate=%d,CloseDate=%d where Id=%d",
            order.AgentId, order.PartId, order.Count, order.Info, order.EndDate, order.CloseDate, order.Id);
}

// Writes the changed order, and scales its card as the quantities of `scale` do.
void Resize(const Commision& changed, TQuantity oldCount, std::pair<TQuantity, TQuantity> scale)
{
    if (changed.Count < oldCount)
        TrimCommisionReservations(changed.Id, changed.Count);
    UpdateCommisionRow(changed);
    RescaleCard(changed.Id, scale.first, scale.second);
}

Result<> UpdateCoupledOrders(const Commision& stored, const Commision& changed)
{
    for (const TId id : SelectAll<TId>("select Id from commision where CompaundId=%d and CompaundCode=%d and Id<>%d",
                                       stored.CompaundId, stored.CompaundCode, stored.Id)) {
        Commision member = *GetCommisionHeader(id);
        const TQuantity oldCount = std::exchange(member.Count, MulDiv(member.Count, changed.Count, stored.Count));
        if ((member.Count != oldCount || member.AgentId != changed.AgentId) && CommisionHasDocuments(id))
            return Refuse(HasDocumentsText);
        member.AgentId = changed.AgentId;
        member.EndDate = changed.EndDate;
        member.Info = changed.Info;
        member.PartId = 0;
        Resize(member, oldCount, {changed.Count, stored.Count});
    }
    return {};
}

// What the order's editor lets through: a quantity within its field (0 for an order of no product, or for an update
// that keeps the stored one), and dates that a record may bear, or none.
Result<> CheckCommisionInput(const Commision& order)
{
    return FirstRefusal({CheckLimit(order.Count, InputLimits::CommisionCount, "Ilość"),
                         CheckRecordDayOrNone(order.EndDate, "Termin realizacji"),
                         CheckRecordDayOrNone(order.CloseDate, "Data zamknięcia")});
}

} // namespace

Result<TId> InsertCommision(const Commision& order, bool useCompaund)
{
    if (const Result<> checked = CheckCommisionInput(order); !checked)
        return Refuse(checked.error());
    const Sql locks("state write,vocabulary4 D write,compaundcontent write,agent write,commision write,%s",
                    CommisionRequestLocks());
    return LockedWrite(locks, [&]() -> Result<TId> {
        if (!CommCodeExists(order.CommCodeId))
            return Refuse("Kod zlecenia został skasowany");
        if (order.VocabularyId != 0 && !IndexExists(order.VocabularyId))
            return Refuse("Symbol został skasowany");
        OrThrow(CheckSubcontractor(order));

        const auto coupling = useCompaund ? GetIndexCompaund(order.VocabularyId) : std::nullopt;
        Commision main = order;
        main.RegDate = GetSystemDate();
        main.Number = NextCommisionNumber(main.RegDate);
        main.CompaundId = coupling ? coupling->CompaundId : 0;
        main.CompaundCode = coupling ? main.Number : 0;
        const TId id = InsertCommisionRow(main);
        if (coupling)
            InsertCoupledOrders(main, coupling->Count);
        return id;
    });
}

Result<> UpdateCommision(const Commision& order, bool useCompaund)
{
    if (const Result<> checked = CheckCommisionInput(order); !checked)
        return checked;
    return LockedWrite(Sql("documentcommision write,agent write,%s", CardLocks()), [&]() -> Result<> {
        const auto stored = GetCommisionHeader(order.Id);
        if (!stored)
            return Refuse(CommisionDeletedText);
        OrThrow(CheckSubcontractor(order));
        Commision changed = order;
        changed.Count = order.Count > 0 ? order.Count : stored->Count;
        if (order.Count <= 0 && order.AgentId == stored->AgentId) {
            UpdateCommisionRow(changed);
            return {};
        }
        if (CommisionHasDocuments(order.Id))
            return Refuse(HasDocumentsText);

        Resize(changed, stored->Count, {changed.Count, stored->Count});
        if (useCompaund && stored->CompaundId > 0)
            return UpdateCoupledOrders(*stored, changed);
        DetachCoupledOrders({stored->CompaundId, stored->CompaundCode});
        return {};
    });
}

Result<> DeleteCommision(TId id)
{
    return LockedWrite(Sql("state write,documentcommision write,%s", CardLocks()), [&]() -> Result<> {
        if (CommisionHasDocuments(id))
            return Refuse("Zlecenie użyte w dokumentach");
        if (const auto order = GetCommisionHeader(id))
            DetachCoupledOrders({order->CompaundId, order->CompaundCode});
        else
            return {};
        DeleteCommisionReservations(id);
        DeleteCommisionRequests(id);
        Execute("delete from commision where Id=%d", id);
        ReleaseCommisionNumbers();
        return {};
    });
}

Result<> RebuildCommisionCard(TId commisionId)
{
    return LockedWrite(CardLocks(), [&]() -> Result<> {
        const auto order = GetCommisionHeader(commisionId);
        if (!order || order->HasDocuments)
            return Refuse("Aktualizacja nie jest możliwa.");
        DeleteNeedReservations(commisionId);
        BuildCommisionRequests({.VocabularyId = order->VocabularyId,
                                .CommisionId = commisionId,
                                .DeleteOld = true,
                                .Quantity = order->Count});
        return {};
    });
}
