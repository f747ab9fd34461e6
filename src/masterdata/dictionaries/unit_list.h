// The list of units of measure, which is also their picker.
#pragma once

#include "data/dictionaries/units.h"
#include "ui/lists/row_field.h"

void ShowUnits();
// Without a filter a disabled unit can be picked too.
std::optional<Unit> PickUnit(TId current, RowFilter<Unit> filter = {});
