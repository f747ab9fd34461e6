// What a warehouse issued in the last days, with the stock that is left: a parameter dialog and its printout.
#pragma once

#include "core/types.h"

void ExecuteAnalizeContentOut();
// The items issued from the warehouse in the days that end with the working date.
void PrintOutflows(TId stockId, int days);
