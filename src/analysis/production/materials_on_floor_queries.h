// What the window of materials on production reads for a day: the production orders open on it with what has been
// received from them, and what lies on the shop floor of them, with the items' labels.
#pragma once

#include "analysis/production/materials_on_floor.h"
#include "analysis/production/product_costing.h"
#include "data/items/item_sql.h"

struct TProductionFlowRecord {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Value = 0;
    TId Id = 0; // the item's
};

using ProductOnFloor = ProductEntry;

struct FloorState {
    std::vector<FloorOrder> Orders;           // by id, with what was produced until the day
    std::vector<TProductionFlowRecord> Items; // only those with something on the floor
    std::vector<ProductOnFloor> Products;     // for the printout's second page, labelled only for it
};

FloorState LoadMaterialsOnFloor(TDay day);
// The products with their labels, which only the printout shows: the window reads none of them.
std::vector<ProductOnFloor> LabelledProducts(const FloorState& state);
