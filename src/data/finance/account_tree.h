// The chart of accounts as a tree: full codes such as "310-01-2", leaves and the order in which it is shown. Pure,
// so that the accounting exports build the same paths as the chart's window.
#pragma once

#include "core/types.h"

#include <QString>
#include <vector>

// `accountplan.NodeOption`.
enum class TAccountOption { Plain, Settlement, Result };

// One row of `accountplan`.
struct Account {
    TId Id = 0;
    TId Parent = 0; // 0 for a top-level account
    int Kind = 0;   // TAccountKind: 0 a grouping level, else the analytics of a final level
    TAccountOption NodeOption = TAccountOption::Plain;
    QString Code;
    QString Name;
};

struct TPlanData : Account {
    QString FullCode; // the codes from the top level down, joined by "-"; empty for the root
    int Level = 0;    // 0 for the root
    bool IsLeaf = true;
};

using TPlanList = std::vector<TPlanData>;

// The root "Aktualny plan kont" (Id 0) first, then every account below it depth first, siblings by code regardless of
// case. An account whose parent is missing, and so every account below it, is left out.
TPlanList BuildAccountTree(const std::vector<Account>& accounts);
