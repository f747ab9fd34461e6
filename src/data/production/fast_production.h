// Fast production: a quantity of an order's product is received, and the raw materials that its card calls for are
// issued first, in one transaction. The dialog and the shop floor's terminal both register through here.
#pragma once

#include "core/result.h"
#include "core/types.h"

struct FastProduction {
    TId CommisionId = 0;
    TId ItemId = 0;     // the order's product
    TId BatchId = 0;    // 0 for none
    TId LocationId = 0; // 0 for none
    TQuantity Quantity = 0;
    bool AcceptOver = false; // up to a quarter more than was ordered
    bool ForceClose = false;
    bool AsWaste = false; // into the rejects' warehouse; it still counts as made
};

struct FastProductionDocuments {
    TId ReceiptId = 0; // the PP or PW
    TId IssueId = 0;   // the RW, 0 when no material was due
};

inline const QString FastProductionInfo = "Szybka produkcja";

// Both documents or neither. The receipt is valued at the material cost that the order has absorbed and earlier
// receipts have not carried.
Result<FastProductionDocuments> RegisterFastCommision(const FastProduction& production);
