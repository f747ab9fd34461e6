// The manufacturing cost of one unit of each product on a list, by its technology card, printed item by item or one
// line per product.
#pragma once

#include "analysis/production/product_costing.h"

void ShowAnalizeProduct();
// With the item on the list, modally.
void ExecuteAnalizeProductFor(TId itemId);

// The cost of one unit of each product, item by item or one line per product; "Brak danych" without products.
void PrintManufacturingCost(const std::vector<ProductEntry>& products, const CostingChoice& choice, bool itemised);
