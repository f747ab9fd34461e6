// Stock cards: an item's registration in a warehouse, with the stock it should keep there.
#pragma once

#include "core/types.h"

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
void SetEdgeMinState(EdgeKey key, qint64 minState);
