// The document turnover of a warehouse by items, put together from rows summed by item, kind and whether they lie in
// the period. Each item is a block: its opening balance, its receipts and issues summed by kind, the value deviations
// of the period as a receipt of their own, and its closing balance.
#pragma once

#include "core/definitions/kinds.h"
#include "data/items/item_sql.h"

struct TurnoverRow {
    TId Id = 0; // the item's
    ItemLabel Item;
    TDocType Kind = TDocType::BZ;
    bool InPeriod = false;
    TMoney Value = 0; // the lines' own values, without their deviations
    TMoney Difference = 0;
    TQuantity Count = 0;
};

struct TurnoverEntry {
    std::optional<TDocType> Kind; // none for the deviations, "ODCH"
    bool IsReceipt = true;
    TQuantity Count = 0;
    TMoney Value = 0;
};

struct TurnoverBalance {
    TQuantity Count = 0;
    TMoney Value = 0;
    bool operator==(const TurnoverBalance&) const = default;
};

struct TurnoverBlock {
    ItemLabel Item;
    TurnoverBalance Opening;
    std::vector<TurnoverEntry> Entries; // in the order of the kinds, the deviations last
    TurnoverBalance Closing;
};

struct DocumentTurnover {
    std::vector<TurnoverBlock> Items;
    TMoney Opening = 0;
    TMoney Receipts = 0; // the deviations included
    TMoney Issues = 0;

    TMoney Closing() const { return Opening + Receipts - Issues; }
};

// The rows come ordered by item; the opening balance and the year-end record are passed over. An item whose rows lie
// all before the period still has its block.
DocumentTurnover BuildDocumentTurnover(const std::vector<TurnoverRow>& rows);
