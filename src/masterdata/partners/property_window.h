// The window in which property groups and names are defined, and in which an object's names are ticked.
#pragma once

#include "data/dictionaries/properties.h"

void ShowTagCards();
// Leaves in `nameIds` what was ticked, however the window was closed. True when that was with "Akceptuj".
bool PickTagNames(TTagKind kind, TDatabaseIdArray& nameIds);
