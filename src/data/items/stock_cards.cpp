#include "data/items/stock_cards.h"

#include "core/sql/sql.h"

bool EdgeExists(EdgeKey key)
{
    return GetEdge(key).has_value();
}

std::optional<Edge> GetEdge(EdgeKey key)
{
    return SelectOne<Edge>("select MinState,MaxState,Info from edge where StockId=%d and VocabularyId=%d", key.StockId,
                           key.VocabularyId);
}

void EnsureEdge(EdgeKey key)
{
    Execute("insert into edge set StockId=%d,VocabularyId=%d on duplicate key update StockId=StockId", key.StockId,
            key.VocabularyId);
}

Result<> SetEdgeMinState(TId stockId, const std::map<TId, qint64>& minStates)
{
    std::map<qint64, TDatabaseIdArray> itemsByMinimum;
    for (const auto& [itemId, minState] : minStates)
        itemsByMinimum[minState].push_back(itemId);
    return LockedWrite("edge write", [&]() -> Result<> {
        for (const auto& [minState, itemIds] : itemsByMinimum)
            Execute("update edge set MinState=%d where StockId=%d and VocabularyId in (%s)", minState, stockId,
                    itemIds);
        return {};
    });
}

Result<> DeleteEdge(EdgeKey key)
{
    return LockedWrite("edge write, content write", [&]() -> Result<> {
        if (Exists("select Id from content where StockId=%d and VocabularyId=%d", key.StockId, key.VocabularyId))
            return Refuse("Indeks jest na stanie magazynu");
        Execute("delete from edge where StockId=%d and VocabularyId=%d", key.StockId, key.VocabularyId);
        return {};
    });
}
