// The manufacturing cost of one unit of each product on a list, by its technology card, printed item by item or one
// line per product.
#pragma once

#include "core/types.h"

void ShowAnalizeProduct();
// With the item on the list, modally.
void ExecuteAnalizeProductFor(TId itemId);
