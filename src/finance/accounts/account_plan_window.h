// The chart of accounts: a tree of grouping levels and the final accounts that postings use. Asks for no right.
#pragma once

#include "entries/finance.h"

void ShowAccountPlan();
// The chooser of the warehouses, production-order symbols and purchase-register lines; without a rule it takes any
// account.
std::optional<TId> PickAccountFromPlan(TId current, std::function<bool(const AccountChoice&)> accepts);
