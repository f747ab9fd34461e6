// The method by which the stock of each item kind is valued.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"

#include <map>

using TValuationMethods = CodeTable<TIndexKind, TValuation, DefIndexTable.size()>;

// The methods in force: those kept in `state`, else the kinds' defaults.
TValuationMethods LoadValuationMethods();

// Only then may the kind's method change. Reads `content` and the catalogue levels as A, B, C and D.
bool IndexKindHasNoStock(TIndexKind kind);

// The kinds not named keep their methods. Refused as a whole when a kind whose method would change has stock.
Result<> SaveValuationMethods(const std::map<TIndexKind, TValuation>& chosen);
