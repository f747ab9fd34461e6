// The window that shows a product's whole structure as a tree.
#pragma once

#include "core/types.h"

void ShowLimitTree();
// Modal. Gives the item that was shown last.
TId ExecuteLimitTreeShow(TId productId, bool isTemplate);
