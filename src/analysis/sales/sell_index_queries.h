// The reads of the sales structure by item.
#pragma once

#include "analysis/sales/sales_filter.h"
#include "data/items/item_sql.h"

struct SellIndexFilter {
    SalesFilter Sales;
    QString ItemMask; // see ItemMaskCondition; blank for every item
};

struct TSellIndexItem {
    TId Id = 0; // the item's
    ItemLabel Item;
    TQuantity Count = 0; // in the item's base unit; corrections count their differences
    TMoney Netto = 0;
    TMoney StockValue = 0;
};

// One row per item sold, in the order of the codes.
std::vector<TSellIndexItem> LoadSellIndexes(const SellIndexFilter& filter);
