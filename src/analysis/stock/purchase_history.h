// The purchase history: when, from whom and at what price an item was bought.
#pragma once

#include "core/types.h"

void ShowAnalizePrice();
// For one supplier, who stays fixed.
void ExecuteAnalizePriceFor(TId agentId);
