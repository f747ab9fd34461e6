#include "data/dictionaries/units.h"

const Dictionary<Unit> UnitDictionary(
    {
        .Table = "unit",
        .CodeTaken = "Taka jednostka już istnieje",
        .Gone = "Jednostka została skasowana",
        .UsedBy = {{"vocabulary4", "UnitId", {}, "Jednostka użyta jako podstawowa jednostka miary"},
                   {"recount", "UnitId", {}, "Jednostka użyta jako dodatkowa jednostka miary"}},
    },
    {
        {"Code", &Unit::Code, ColumnRole::Key},
        {"ExtCode", &Unit::ExtCode},
        {"Name", &Unit::Name},
        {"Time", &Unit::Time},
        {"Enabled", &Unit::Enabled},
    });

TId InsertUnitRow(const Unit& unit)
{
    return UnitDictionary.InsertRow(unit);
}

Result<TId> InsertUnit(const Unit& unit)
{
    return UnitDictionary.Insert(unit);
}

Result<> UpdateUnit(const Unit& unit)
{
    return UnitDictionary.Update(unit);
}

Result<> DeleteUnit(TId id)
{
    return UnitDictionary.Delete(id);
}

std::optional<Unit> GetUnit(TId id)
{
    return UnitDictionary.Get(id);
}

TSeconds GetUnitTime(TId id)
{
    return SelectValue("select Time from unit where Id=%d", id);
}

QString GetUnitExtCode(TId id)
{
    return SelectValue<QString>("select ExtCode from unit where Id=%d", id);
}

std::optional<Recount> GetRecount(TId vocabularyId, TId unitId)
{
    return SelectOne<Recount>("select Nominator,Denominator from recount where VocabularyId=%d and UnitId=%d",
                              vocabularyId, unitId);
}

std::vector<Unit> LoadUnitList()
{
    return UnitDictionary.List();
}

LookupList LoadUnitLookup(bool enabledOnly, TId exceptId1, TId exceptId2)
{
    return UnitDictionary.Lookup(Sql("Id not in (%d,%d)", exceptId1, exceptId2) +
                                 SqlIf(enabledOnly, Sql(" and Enabled=1")));
}
