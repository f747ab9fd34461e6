// The stock of a warehouse on any day, by item or summed by groups: a parameter dialog and its two printouts.
#pragma once

#include "analysis/stock/item_groups.h"
#include "core/types.h"

void ShowAnalizeStock();

struct StockStatesRequest {
    TId StockId = 0;
    QString Mask;            // as the item mask edit gives it
    TDay Date = 0;           // 0 for the present state
    bool ZeroStates = false; // also the items of which neither quantity nor value is above 0
    bool ExtraUnits = false; // also in the item's alternative units
};
void PrintStockStates(const StockStatesRequest& request);
void PrintStockStatesGrouped(const StockStatesRequest& request, TItemGrouping grouping);
