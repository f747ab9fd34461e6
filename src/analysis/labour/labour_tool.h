// The analysis of executed labour: actual against norm time and value of executed operations, with the efficiency.
#pragma once

#include "core/types.h"

void ShowLabourTool();
// For one production order, modal; the order cannot be changed.
void ExecuteLabourToolFor(TId commisionId);
