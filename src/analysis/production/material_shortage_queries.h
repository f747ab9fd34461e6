// What the material shortage reads: the open production orders for products, and what the ticked ones still need that
// the free stock does not cover.
#pragma once

#include "data/items/item_sql.h"

#include <vector>

struct ShortageOrder {
    TId Id = 0;
    QString Number; // key, number and code
    ItemLabel Product;
    TQuantity Count = 0;
    TQuantity Done = 0;
};

// The open orders of keys for products that name one, by id.
std::vector<ShortageOrder> LoadShortageOrders();

struct ShortageRow {
    ItemLabel Item;
    TQuantity Missing = 0;
    TMoney Price = 0; // the catalogue price; 0 when there is none
    TMoney Value = 0; // of the missing quantity, 0 without a price
    TQuantity InProduction = 0;
};

struct MaterialShortage {
    // Whether the orders need anything at all, covered or not.
    bool HasNeeds = false;
    std::vector<ShortageRow> Rows; // by item code
};

// What each item still needs for the orders, less what is reserved for them, beyond its free stock, with the item's
// price and what open orders still have to make of it. A fixed number of queries, whatever the number of items.
MaterialShortage LoadMaterialShortage(const TDatabaseIdArray& orderIds);
