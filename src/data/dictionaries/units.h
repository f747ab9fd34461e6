// Units of measure and the factors of an item's alternative units.
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/dictionary.h"

#include <optional>
#include <vector>

struct Unit {
    TId Id = 0;
    QString Code;    // Fixed for life.
    QString ExtCode; // Printed instead of the code on export invoices.
    QString Name;
    TSeconds Time = 0; // The length of a unit of time; 0 for every other unit.
    bool Enabled = true;
};

// A quantity in the alternative unit × `Nominator` / `Denominator` is the quantity in the item's own unit.
struct Recount {
    qint64 Nominator = 1;
    qint64 Denominator = 1;
};

extern const Dictionary<Unit> UnitDictionary;

inline constexpr auto UnitExists = [](TId id) { return UnitDictionary.Exists(id); };
inline constexpr auto GetUnitCodeName = [](TId id) { return UnitDictionary.GetCodeName(id); };

// Without a lock or a check, for building a database.
TId InsertUnitRow(const Unit& unit);

Result<TId> InsertUnit(const Unit& unit);
Result<> UpdateUnit(const Unit& unit);
Result<> DeleteUnit(TId id);

std::optional<Unit> GetUnit(TId id);
TSeconds GetUnitTime(TId id);
QString GetUnitExtCode(TId id);
std::optional<Recount> GetRecount(TId vocabularyId, TId unitId);

std::vector<Unit> LoadUnitList();
LookupList LoadUnitLookup(bool enabledOnly, TId exceptId1 = 0, TId exceptId2 = 0);
