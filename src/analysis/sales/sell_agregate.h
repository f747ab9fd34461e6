// The cross-section sales structure: the sales of a period summed over a key that the user builds from the buyer, the
// receiver, the salesperson and the item at one of five levels.
#pragma once

#include "core/types.h"

void ShowAnalizeSellAgregate();
// For one buyer, who stays fixed.
void ExecuteAnalizeSellAgregateFor(TId agentId);
