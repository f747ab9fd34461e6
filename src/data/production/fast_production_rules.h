// The arithmetic of fast production, apart from the database: which materials a receipt calls for, what the receipt
// is worth, and where it goes.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "data/documents/document.h"

// A raw-material line of the order's card.
struct FastCardLine {
    TId RequestId = 0;
    TId ItemId = 0;
    TQuantity Count = 0; // for the whole order
    TQuantity Done = 0;  // issued less returned, by any document
    bool NoMul = false;  // needed whole, however much is made
};

// A line of one of the order's documents, with its corrections applied.
struct FastCostLine {
    TDocType DocType{};
    TIndexKind Kind{};
    TQuantity ActualCount = 0;
    TMoney Price = 0;
};

inline const QString FastQuantityMissingText = "Ilość musi być większa od zera";

// Refuses a quantity that is not above 0, and one that would take the received total past the order's quantity, or
// with `acceptOver` past a quarter more.
Result<> CheckFastQuantity(TQuantity orderCount, TQuantity done, TQuantity quantity, bool acceptOver);

// The issue that brings every material up to what a received total of `newDone` needs, whatever was issued before.
TFlowList FastIssueLines(const std::vector<FastCardLine>& card, TQuantity orderCount, TQuantity newDone);

// The material cost that earlier receipts have not carried yet, spread over `quantity`: raw materials issued less
// those returned, less all that was received before. Never below 0.
TMoney FastReceiptPrice(const std::vector<FastCostLine>& lines, TQuantity quantity);

struct FastReceiptKind {
    TDocType DocType{};
    TStockType StockType{};
};

// A finished product as PW into finished products, anything else as PP into semi-products; rejects into the rejects'
// warehouse under the same kind.
FastReceiptKind FastReceiptKindOf(std::optional<TIndexKind> productKind, bool asWaste);
