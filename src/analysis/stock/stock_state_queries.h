// The reads of the stock printouts, which find the stock of a warehouse from its document lines themselves: receipts
// count up, issues down, the opening balance (BO) and the year-end record (BZ) not at all. A line is worth
// floor(0.001 × Count × Price + 0.5) with its direction's sign, plus its value correction `Difference` with its own.
#pragma once

#include "analysis/stock/item_groups.h"
#include "data/items/item_sql.h"

#include <algorithm>

// The kinds whose lines lower the stock: WZZ, WZ, RW, RWN, MW, PZL, MM-, RWD, SU, RPN, RU, RZ.
TDocTypes OutgoingDocKinds();

// A line of a warehouse's document, as the stock printouts sum it.
struct StockLine {
    TId ItemId = 0;
    TDocType Type{};
    TDay Date = 0; // the document's registration
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Difference = 0;
};

// The lines of the warehouse's documents but BO and BZ, up to the evening of `until` (every one when 0), in no order.
// They come from the documents' and the lines' own indexes, to be summed by the caller: summed by the server, the lines
// of a busy warehouse's years took it about twice as long.
std::vector<StockLine> LoadStockLines(TId stockId, TDay until);

// The ids of the items that a map of sums by item holds, sorted.
template <class Sums>
TDatabaseIdArray SummedItems(const Sums& sums)
{
    TDatabaseIdArray items;
    items.reserve(sums.size());
    for (const auto& [itemId, sum] : sums)
        items.push_back(itemId);
    std::ranges::sort(items);
    return items;
}

struct StockStateFilter {
    TId StockId = 0;
    TDay Date = 0; // the evening of that day; 0 counts every document
};

// An alternative unit of an item: so many of it make Nominator / Denominator of the base unit.
struct AlternativeUnit {
    QString Code; // empty where the item has none
    qint64 Nominator = 0;
    qint64 Denominator = 0;
};

struct TStockStateItem {
    TId Id = 0; // the item's
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Value = 0;
    AlternativeUnit First;
    AlternativeUnit Second;
};

struct TStockStateGroup {
    ItemGroupKey Group;
    TMoney Value = 0;
};

// One row per item with lines in the warehouse, in the order of the codes.
std::vector<TStockStateItem> LoadStockStates(const StockStateFilter& filter);
// One row per group with lines in the warehouse, in the order of the grouping.
std::vector<TStockStateGroup> LoadStockStateGroups(const StockStateFilter& filter, TItemGrouping grouping);
