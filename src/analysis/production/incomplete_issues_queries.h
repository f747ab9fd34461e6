// What the watch list of incomplete issues reads: the facts of its check, and the rows of its printout.
#pragma once

#include "analysis/production/need_watch.h"
#include "data/items/item_sql.h"

// Of the watched items; nothing for none.
NeedWatchFacts LoadNeedWatchFacts(const TDatabaseIdArray& itemIds);

// What one order still waits for of one item, its requirement rows summed.
struct IncompleteIssue {
    ItemLabel Item;
    QString Order; // key, number and code
    QString ProductCode;
    TQuantity Outstanding = 0;
    bool Started = false; // something has been issued already
    TQuantity Stock = 0;  // of the item in the issuable warehouses, summed on its own
};

// Only items with a stock record in an issuable warehouse; those not started first, then by item id and order number.
// None for no item.
std::vector<IncompleteIssue> LoadIncompleteIssues(const IncompleteIssuesFilter& filter);
