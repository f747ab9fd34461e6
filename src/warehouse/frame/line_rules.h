// What a document window works out about its lines: whether the stock covers them, and the texts of their hints.
#pragma once

#include "data/documents/stock.h"

enum class StockCheck {
    None,
    ByItem,
    ByPrice,      // Only the stock at the line's price counts.
    ByPriceOrNew, // The same, helped out by the goods that the document itself brings in.
};

// For each line, how much it lacks once the lines above it have been served. `stock` has an entry for every item.
std::vector<TQuantity> MissingCounts(const TFlowList& lines, const std::map<TId, ItemAvailability>& stock,
                                     TDirection direction, StockCheck check);

// The item's code, then the label and what is still open on the line.
QString OpenCountHint(const TFlowItem& line, const QString& label);
// How the line relates to the card of its production order.
QString CardHint(const TFlowItem& line);
