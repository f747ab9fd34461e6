// The chart of accounts, a tree.
#pragma once

#include "core/definitions/enum_set.h"
#include "core/types.h"

// `accountplan.Kind`: a grouping level, or what the analytics of a final level stand for.
enum class TAccountKind { Group, Fixed, Contractor, Warehouse, Purchase, ProductionOrder };
using TAccountKinds = EnumSet<TAccountKind>;

// The accounts of these kinds that have no sub-accounts, ordered by their full code such as "310-01-2".
LookupList LoadAccountLookup(TAccountKinds kinds);
