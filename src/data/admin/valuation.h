// The method by which the stock of each item kind is valued.
#pragma once

#include "core/definitions/kinds.h"

using TValuationMethods = CodeTable<TIndexKind, TValuation, DefIndexTable.size()>;

// The methods in force: those kept in `state`, else the kinds' defaults.
TValuationMethods LoadValuationMethods();

// Only then may the kind's method change. Reads `content` and the catalogue levels as A, B, C and D.
bool IndexKindHasNoStock(TIndexKind kind);
