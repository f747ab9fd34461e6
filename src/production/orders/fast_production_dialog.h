// The dialog that receives a quantity of a production order's product and issues its raw materials automatically.
#pragma once

#include "core/types.h"

// True when something was registered. An order that the dialog cannot serve (closed, subcontracted, or of a kind that
// makes no product) is refused with a message.
bool ExecuteFastCommisionDialog(TId commisionId);
