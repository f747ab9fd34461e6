// The window that shows a product's whole structure as a tree.
#pragma once

#include "core/types.h"

void ShowLimitTree();

struct ShownStructure {
    TId ItemId = 0;
    bool IsTemplate = false;
};
// Modal. Gives the item and the view that were shown last.
ShownStructure ExecuteLimitTreeShow(TId productId, bool isTemplate);
