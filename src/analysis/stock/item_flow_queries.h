// The reads of the item flows: each item's receipts and issues in a period and its stock at the period's end.
#pragma once

#include "data/items/item_sql.h"

struct ItemFlowFilter {
    TId StockId = 0;
    TDay From = 0; // no bound when 0
    TDay To = 0;
};

struct TIndexFlowRecord {
    TId Id = 0; // the item's
    ItemLabel Item;
    TQuantity Income = 0;  // from From on
    TQuantity Outcome = 0; // from From on
    TQuantity Stock = 0;   // every document up to To
};

// One row per item with lines in the warehouse up to To, in the order of the codes; none without a warehouse.
std::vector<TIndexFlowRecord> LoadItemFlows(const ItemFlowFilter& filter);

// "Tylko nie wykazujące ruchów": no receipt and no issue; "Tylko aktywne": a receipt, an issue or stock; both:
// stock without either.
bool IsItemFlowShown(const TIndexFlowRecord& row, bool deadOnly, bool activeOnly);
