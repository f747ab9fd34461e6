// The facts of the feasibility of customer orders: what the ticked orders still need of each item, and what the firm
// holds and expects of it.
#pragma once

#include "data/items/item_sql.h"
#include "data/orders/feasibility.h"

#include <vector>

struct FeasibilityFilter {
    TDatabaseIdArray OrderIds;
    QString ItemMask; // see ItemMaskCondition
};

struct FeasibilityRow {
    ItemLabel Item;
    Feasibility Figures;
};

// Every item of the orders that fits the mask, by id; the stock, the minimum and what is expected are of the whole
// firm. A fixed number of queries, whatever the number of orders and items.
std::vector<FeasibilityRow> LoadFeasibility(const FeasibilityFilter& filter);
