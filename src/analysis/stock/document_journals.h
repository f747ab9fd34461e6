// The choice of one of the printed journals of a warehouse's documents, with the parameters that it needs.
#pragma once

#include "core/types.h"

// With a warehouse above 0 that one is chosen, else the one of the last run.
void ExecuteAnalizeDocuments(TId stockId = 0);
