#include "analysis/prices/trade_price_queries.h"

#include "core/sql/sql.h"

std::optional<TMoney> TIndexPriceRecord::PriceOf(TId priceListId) const
{
    if (priceListId < 0 || priceListId > LastPriceList)
        return std::nullopt;
    return ListPrices[priceListId];
}

std::vector<TIndexPriceRecord> LoadTradePrices(const TradePriceFilter& filter)
{
    std::vector<Sql> prices;
    for (TId list = 0; list <= LastPriceList; ++list)
        prices.push_back(Sql("T.") + GetPriceListColumn(list));
    const Sql where = Where({filter.StockId > 0 ? Sql("G.StockId=%d", filter.StockId) : Sql(),
                             filter.Mask.isEmpty() ? Sql() : ItemMaskCondition(filter.Mask)});
    return SelectAll<TIndexPriceRecord>(
        "select %s,D.Price,T.LPrice,%s from edge G"
        " join catalogue T on T.VocabularyId=G.VocabularyId %s %s order by %s,G.StockId",
        ItemLabelColumns(), Sql::Join(prices, ","), JoinItem("G.VocabularyId"), where, ItemCodeLevels());
}
