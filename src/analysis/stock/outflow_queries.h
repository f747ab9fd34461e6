// The reads of the outflows for a period: the items issued from a warehouse in the last days, with their stock.
#pragma once

#include "data/items/item_sql.h"

struct OutflowFilter {
    TId StockId = 0;
    TDay After = 0; // the documents registered after this day
};

struct TOutflowLine {
    TId Id = 0; // the item's
    ItemLabel Item;
    TQuantity Stock = 0;   // in the warehouse now; 0 without stock rows
    TQuantity Outflow = 0; // issued in the period, less what came back
};

// One row per item with a stock card in the warehouse and an issue line in the period, in the order of the codes.
std::vector<TOutflowLine> LoadOutflows(const OutflowFilter& filter);
