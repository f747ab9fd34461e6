// Turns the lines of a document into what they ask of the stock, and checks that it can be done. No SQL.
#pragma once

#include "core/result.h"
#include "data/documents/ledger/ledger_facts.h"

#include <cstdlib>
#include <map>
#include <vector>

enum class StockAction { Put, Take, TakeAt, None };

// One line, with the price and the links that the facts give it. It points into the entry and the facts.
struct Movement {
    const TFlowItem* Line = nullptr;
    const SourceRow* Source = nullptr; // Of a return or a reduction.
    StockAction Action = StockAction::None;
    TQuantity Count = 0; // Signed as the rows will be.
    TMoney Price = 0;    // Unused by `Take`.
    bool FromOrder = false;

    TId ItemId() const { return Line->VocabularyId; }
    TQuantity Quantity() const { return std::abs(Count); }
    bool TakesStock() const { return Action == StockAction::Take || Action == StockAction::TakeAt; }
};
using Movements = std::vector<Movement>;
using Quantities = std::map<TId, TQuantity>;

// In the order of booking. Refuses lines that make no sense on the kind, or whose item, location, batch or source
// row is gone.
Result<Movements> PlanMovements(const LedgerEntry& entry, const LedgerFacts& facts);

// The limits of source rows, chosen portions, stock and reservations, orders and stocktaking, in this order.
Result<> CheckMovements(const LedgerEntry& entry, const LedgerFacts& facts, const Movements& movements,
                        const StockBook& stock);

// The sum of the lines, reductions included.
TQuantity NetCount(const TFlowList& lines);

// `count` of the row in terms of the card line that it was issued for.
TQuantity CardCount(const SourceRow& issue, TQuantity count);

// The order whose reservations the document may use.
ReservationConsumer ConsumerOf(const LedgerEntry& entry);
