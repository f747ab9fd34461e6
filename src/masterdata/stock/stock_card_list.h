// The stock cards of one warehouse, which are also a picker of its items.
#pragma once

#include "masterdata/stock/stock_card_queries.h"
#include "ui/lists/row_field.h"

// The user may turn to another warehouse. A card can be chosen when it meets all the conditions given.
struct PickStockCardOptions {
    TId StockId = 0; // 0 starts in the warehouse last looked at
    TId Current = 0; // the item
    std::optional<TIndexKinds> Kinds = {};
    RowFilter<StockCard> Accept = {};
};

void ShowStockCards();
std::optional<StockCard> PickStockCard(const PickStockCardOptions& options = {});
