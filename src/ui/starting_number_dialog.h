// Asks for the first number of a series, so that a firm can carry on the numbering it used before.
#pragma once

#include "data/admin/state.h"

// Call it just before registering a document; it shows nothing for a series that is in use. `symbol` is the code of an
// invoice series. False when the user cancelled, or the number could not be stored, which is shown.
bool ExecuteChangeDocNumber(StateKey series, const QString& symbol = {});
