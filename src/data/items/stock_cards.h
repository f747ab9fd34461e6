// Stock cards: an item's registration in a warehouse, with the stock it should keep there.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <map>
#include <optional>

struct EdgeKey {
    TId StockId = 0;
    TId VocabularyId = 0;
};

// The limits are whole units, not thousandths.
struct Edge {
    qint64 MinState = 0;
    qint64 MaxState = 0;
    QString Info;
};

bool EdgeExists(EdgeKey key);
std::optional<Edge> GetEdge(EdgeKey key);

// Opens a card without limits unless there is one. Takes no lock.
void EnsureEdge(EdgeKey key);
// The minimums by item, all or none.
Result<> SetEdgeMinState(TId stockId, const std::map<TId, qint64>& minStates);
// Refused while the item is in stock there.
Result<> DeleteEdge(EdgeKey key);
