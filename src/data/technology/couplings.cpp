#include "data/technology/couplings.h"

#include "core/sql/sql.h"
#include "data/technology/cards.h"

namespace {

const QString CouplingDeletedText = "Sprężenie zostało skasowano";

constexpr const char* ComponentLocks = "commision write,compaund write,compaundcontent write";

// 0 when the item is in none.
TId CouplingOf(TId componentId)
{
    return SelectValue("select CompaundId from compaundcontent where VocabularyId=%d", componentId);
}

void InsertComponent(TId compaundId, CompaundComponent component)
{
    Execute("insert into compaundcontent set CompaundId=%d,VocabularyId=%d,Count=%d", compaundId, component.ComponentId,
            component.Count);
}

void DetachOrders(const Sql& condition)
{
    Execute("update commision set CompaundId=0,CompaundCode=0 where %s", condition);
}

} // namespace

Result<TId> InsertCompaund(const Compaund& coupling, CompaundComponent first)
{
    return LockedWrite("compaund write,compaundcontent write", [&]() -> Result<TId> {
        if (Exists("select Id from compaund where VocabularyId=%d and Code='%s'", coupling.SourceItemId, coupling.Code))
            return Refuse("Taki symbol sprzężenia już istnieje");
        if (CouplingOf(first.ComponentId))
            return Refuse("Ten składnik użyty w innym sprzężeniu");
        const TId id =
            Insert("insert into compaund set VocabularyId=%d,Code='%s'", coupling.SourceItemId, coupling.Code);
        InsertComponent(id, first);
        return id;
    });
}

Result<> AddCompaundItem(TId compaundId, CompaundComponent component)
{
    return LockedWrite(ComponentLocks, [&]() -> Result<> {
        if (!GetCompaund(compaundId))
            return Refuse(CouplingDeletedText);
        if (const TId owner = CouplingOf(component.ComponentId))
            return Refuse(owner == compaundId ? "Składnik już użyty w sprzężeniu"
                                              : "Taki składnik użyty w innym sprzężeniu");
        InsertComponent(compaundId, component);
        DetachCompaundOrders(compaundId);
        return {};
    });
}

Result<> UpdateCompaundItem(TId compaundId, CompaundComponent component)
{
    return LockedWrite(ComponentLocks, [&]() -> Result<> {
        if (!GetCompaund(compaundId))
            return Refuse(CouplingDeletedText);
        if (CouplingOf(component.ComponentId) != compaundId)
            return Refuse(LimitLineDeletedText);
        Execute("update compaundcontent set Count=%d where VocabularyId=%d", component.Count, component.ComponentId);
        DetachCompaundOrders(compaundId);
        return {};
    });
}

Result<> DeleteCompaundItem(CompaundKey key)
{
    return LockedWrite(ComponentLocks, [&]() -> Result<> {
        Execute("delete from compaundcontent where CompaundId=%d and VocabularyId=%d", key.CompaundId, key.ComponentId);
        DetachCompaundOrders(key.CompaundId);
        if (!Exists("select CompaundId from compaundcontent where CompaundId=%d", key.CompaundId))
            Execute("delete from compaund where Id=%d", key.CompaundId);
        return {};
    });
}

void DetachCompaundOrders(TId compaundId)
{
    if (compaundId > 0)
        DetachOrders(Sql("CompaundId=%d", compaundId));
}

void DetachCoupledOrders(CoupledRun run)
{
    if (run.CompaundId > 0 && run.CompaundCode > 0)
        DetachOrders(Sql("CompaundId=%d and CompaundCode=%d", run.CompaundId, run.CompaundCode));
}

std::optional<Compaund> GetCompaund(TId compaundId)
{
    return SelectOne<Compaund>("select Id,Code,VocabularyId from compaund where Id=%d", compaundId);
}

std::optional<qint64> GetCompaundItemCount(CompaundKey key)
{
    return SelectOne<qint64>("select Count from compaundcontent where CompaundId=%d and VocabularyId=%d",
                             key.CompaundId, key.ComponentId);
}

std::vector<CompaundRow> LoadCompaundList()
{
    return SelectAll<CompaundRow>("select P.Id,P.Code,%s from compaund P %s order by %s,P.Code", ItemLabelColumns(),
                                  JoinItem("P.VocabularyId"), ItemCodeLevels());
}

std::vector<CompaundContentRow> LoadCompaundContent(TId compaundId)
{
    return SelectAll<CompaundContentRow>(
        "select %s,P.Count from compaundcontent P %s where P.CompaundId=%d order by %s", ItemLabelColumns(),
        JoinItem("P.VocabularyId"), compaundId, ItemCodeLevels());
}

std::optional<CompaundMembership> GetIndexCompaund(TId vocabularyId)
{
    return SelectOne<CompaundMembership>("select CompaundId,Count from compaundcontent where VocabularyId=%d",
                                         vocabularyId);
}

std::vector<CompaundComponent> LoadCompaundMembers(TId compaundId)
{
    return SelectAll<CompaundComponent>(
        "select VocabularyId,Count from compaundcontent where CompaundId=%d order by VocabularyId", compaundId);
}
