// What a warehouse issued in the last days, with the stock that is left: a parameter dialog and its printout.
#pragma once

#include "core/types.h"

void ExecuteAnalizeContentOut();
