// Each line issued to a production order beside the line of the order's card that it covers, and what the card still
// waits for: rules over loaded rows.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/items/item_sql.h"

#include <optional>

// A line of the order's card.
struct TAddRecord {
    ItemLabel Item;
    TQuantity Needed = 0;
    TQuantity Issued = 0; // of an operation, rebuilt from the PPN lines
};

// A document line issued to the order, or a group of them for one pair of items.
struct IssuedLine {
    ItemLabel Item;
    TDocType DocType{};
    TQuantity Disposed = 0;
    TQuantity Actual = 0;
    std::optional<ItemLabel> Required; // the card line's item; none outside the card
    qint64 Nominator = 0;              // 0: the card counts in the issued item's unit
    qint64 Denominator = 0;
};

struct TCommisionFlowRow {
    std::optional<ItemLabel> Norm;
    TQuantity NormCount = 0;
    std::optional<ItemLabel> Issued;
    TQuantity IssuedCount = 0;

    TId ItemId() const { return Issued ? Issued->Id : Norm ? Norm->Id : 0; }
    bool Differs() const;
};

// The issue rows in the order of the lines, then what the card lines still lack, in their order. `card` is consumed.
std::vector<TCommisionFlowRow> CommisionFlowRows(std::vector<TAddRecord> card, const std::vector<IssuedLine>& issued,
                                                 bool differencesOnly);
