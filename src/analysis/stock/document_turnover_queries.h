// The read of the document turnover by items.
#pragma once

#include "analysis/stock/turnover_blocks.h"

struct DocumentTurnoverFilter {
    TId StockId = 0;
    TDay From = 0; // no bound when 0
    TDay To = 0;
};

// Rows summed by item, kind and whether they lie from From on, in the order of the item codes, then of the kinds.
std::vector<TurnoverRow> LoadDocumentTurnover(const DocumentTurnoverFilter& filter);
