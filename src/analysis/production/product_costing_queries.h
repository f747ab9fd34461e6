// The reads of the manufacturing cost calculation and of the collective budget: the products that the user adds to
// their lists, and the cards, prices and labels of a run, read once for all its products.
#pragma once

#include "analysis/production/product_costing.h"

// The cards of the products and of everything below them, and the prices and labels of all their items.
CostingData LoadCostingData(const std::vector<ProductEntry>& products, bool lastPrices);

// The items of the kinds whose code fits the mask, by code.
std::vector<ItemLabel> LoadItemsByMask(const QString& mask, TIndexKinds kinds);

// What a customer order still has to deliver, line by line.
std::vector<ProductEntry> LoadOpenOrderProducts(TId orderId);
