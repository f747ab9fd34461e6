// The sales by contractor: one row per buyer, or per receiver, with the net value, the stock value and the margin.
#pragma once

#include "core/types.h"

void ShowAnalizeSellAgent();
// For one buyer, who stays fixed.
void ExecuteAnalizeSellAgentFor(TId agentId);
