// The firm's costing constants on the screen: their list, which is also their picker, and their editor.
#pragma once

#include "core/definitions/rights.h"
#include "data/costing/algorithms.h"
#include "ui/lists/row_field.h"

inline constexpr TRights CostingRights = TRight::PriceCosting;

void ShowRecalcConsts();
// Without `accept` the list is only looked at and changed, and nothing is chosen.
std::optional<RecalcConst> PickRecalcConst(TId current, bool accept = true, RowFilter<RecalcConst> filter = {});
// The id 0 adds a constant. Gives the id of the saved one.
std::optional<TId> EditRecalcConst(TId id);
