// The material needs of a list of products with quantities, valued, from their technology cards: typed in, taken from
// a customer order's open lines or from what a production order has still to make.
#pragma once

#include "analysis/production/product_costing.h"

void ShowAnalizeProductGroup();

// The needs and the page of the products, or "Brak danych" when the cards leave nothing.
void PrintCollectiveBudget(const std::vector<ProductEntry>& products, const CostingChoice& choice);
