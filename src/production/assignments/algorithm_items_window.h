// The items that each costing algorithm prices, assigned in bulk by a code mask.
#pragma once

#include "core/types.h"

void ShowAlgoritmConnection();
// Modal, on the algorithm unless it is 0.
void ExecuteAlgoritmConnection(TId algoritmId);
