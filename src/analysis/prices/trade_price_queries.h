// The reads of the trade price list: the items with a stock card, with their record price and their sales prices.
#pragma once

#include "data/dictionaries/price_lists.h"
#include "data/items/item_sql.h"

#include <array>
#include <vector>

struct TradePriceFilter {
    TId StockId = 0;   // 0: the stock cards of every warehouse, so an item once for each
    QString Mask = {}; // of the item codes, as the item mask gives it; empty for all
};

struct TIndexPriceRecord {
    ItemLabel Item;
    TMoney Price = 0;                                      // the record price, ten-thousandths
    TMoney MinimumPrice = 0;                               // the lowest a sale may ask
    std::array<TMoney, LastPriceList + 1> ListPrices = {}; // by the id of the price list

    // The list's price, or none for a list without a column of the catalogue.
    std::optional<TMoney> PriceOf(TId priceListId) const;
};

// In the order of the item codes.
std::vector<TIndexPriceRecord> LoadTradePrices(const TradePriceFilter& filter);
