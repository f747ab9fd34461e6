// The units of measure on the screen: their list, which is also their picker, and their editor.
#pragma once

#include "core/definitions/rights.h"
#include "data/dictionaries/units.h"
#include "ui/lists/row_field.h"

inline constexpr TRights UnitEditRights{TRight::ItemCatalogueEdit, TRight::DocumentsEdit};

void ShowUnits();
// Without a filter a disabled unit can be picked too.
std::optional<Unit> PickUnit(TId current, RowFilter<Unit> filter = {});
// The id 0 adds a unit. Gives the id of the saved unit.
std::optional<TId> EditUnit(TId id);
