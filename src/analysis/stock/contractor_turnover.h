// The warehouse documents exchanged with one supplier or one customer, with their values and their signed total.
#pragma once

#include "core/types.h"

// The one window of the menu, switched to the supplier's or the customer's documents.
void ShowAnalizeAgent(bool isSupplier);
// For one contractor, who stays fixed.
void ExecuteAnalizeAgentFor(TId agentId, bool isSupplier);
