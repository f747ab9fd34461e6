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

void SetEdgeMinState(EdgeKey key, qint64 minState)
{
    Execute("update edge set MinState=%d where StockId=%d and VocabularyId=%d", minState, key.StockId,
            key.VocabularyId);
}
