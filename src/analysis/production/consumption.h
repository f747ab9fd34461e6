// What production orders consumed: a list of orders, a period and warehouses, printed by documents, items, orders or
// order keys.
#pragma once

#include "core/types.h"

void ShowAnalizeIntake();
// With the list preset to the one order, modally.
void ExecuteAnalizeIntakeFor(TId commisionId);
