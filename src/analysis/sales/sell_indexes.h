// The sales structure: what was sold, one row per item, with its quantity, net value, stock value and margin.
#pragma once

#include "core/types.h"

void ShowAnalizeSellIndex();
// For one buyer, who stays fixed.
void ExecuteAnalizeSellIndexFor(TId agentId);
