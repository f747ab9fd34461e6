// All that a registration needs to know of the database, read once under its lock.
#pragma once

#include "core/numbers.h"
#include "core/sql/statement.h"
#include "data/documents/ledger/kind_rules.h"
#include "data/documents/ledger/stock_book.h"
#include "data/orders/order_lines.h"
#include "data/orders/reservations.h"

#include <map>
#include <optional>
#include <set>

// The document being registered: dated, linked only as its kind allows, and without its lines of quantity 0.
struct LedgerEntry {
    TDocument Document;
    KindRule Rule;
    bool IsCorrection = false;
};

// An earlier row that a line reduces or is returned against.
struct SourceRow {
    TId Id = 0;
    TId ReferenceId = 0;
    TId ItemId = 0;
    TQuantity ActualCount = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    TId DetailId = 0;
    TId OriginId = 0; // `FlowId` of its portion.

    TId DocumentId = 0; // For a row that a correction added: the corrected document.
    TDocType DocType = TDocType::BZ;
    TId AgentId = 0;
    TId CommisionId = 0;
    TId EmployerId = 0;

    TId OrderId = 0;
    TId ExOrderId = 0;
    TId RequestId = 0;
    qint64 Nominator = 0; // With `Denominator`: the card's quantity per quantity of the row.
    qint64 Denominator = 0;
};

struct CardLineFacts {
    TId Id = 0;
    TId ItemId = 0;
    TQuantity Open = 0;
};

struct OutputFacts {
    TQuantity Count = 0;
    TQuantity Done = 0;
};

struct LedgerFacts {
    std::map<TId, TValuation> Valuations; // Of the lines' items and locations that still exist.
    std::map<TId, TMoney> RecordPrices;
    std::set<TId> Batches;
    std::set<std::pair<TId, TId>> StockCards; // (item, warehouse) of the cards that exist already
    std::map<TId, SourceRow> Sources;         // Those of the lines, and the rows that these were returned against.
    std::map<TId, StockLot> Lots;
    // What all lots of each line's item are worth in each of the document's warehouses, (item, warehouse) as key,
    // whether or not the lots themselves were read.
    std::map<std::pair<TId, TId>, Wide> StockValues;
    std::map<TId, StockPortion> Portions;
    ReservationRows Reservations;
    bool ItemCounted = false; // A stocktaking has counted one of the items in one of the warehouses.
    LedgerIds FreeIds;
    std::vector<bool> Found; // of the caller's own checks, in their order; when one fails nothing else is loaded

    std::map<TId, OrderLine> OrderLines;   // Of the document's customer or supplier order, by item.
    std::map<TId, SaleTerms> EarlierTerms; // Of the corrected WZ or SU, by item.
    std::map<TId, CardLineFacts> CardLines;
    OutputFacts Output;
    std::optional<TMoney> Cost; // Of the production order so far, when its output is priced from it.
};

// A select that must give a row, on the one table that it names.
struct LedgerCheck {
    QString Table;
    Sql Select;
};

// A few statements, whatever the number of lines; each goes by a key, or over the open reservations. The caller's
// checks come back with the first of them; under table locks a statement may name each table once, so a check on a
// table named before it goes into another statement.
LedgerFacts LoadLedgerFacts(const LedgerEntry& entry, const std::vector<LedgerCheck>& checks = {});
