// What the settled document lines really cost to make: the costs of the production orders, traced through the
// batches that the lines consumed, spread over what each order delivered. Pure: the loader gathers the rows.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The cost columns: materials, tools, external services, operations.
enum class TCostColumn { Materials, Tools, ExternalServices, Operations };
inline constexpr int CostColumns = 4;

// One item of the result.
struct TDataItem {
    TId Id = 0;
    QString Code;
    QString Name;
    QString Unit;
    TQuantity Count = 0;
    TMoney Value = 0;      // of the settled document lines
    TMoney InvoiceNet = 0; // of the sales settlement only
    std::array<TMoney, CostColumns> Cost{};
    int Kind = 0; // `vocabulary1.WordType`

    TMoney CostSum() const { return Cost[0] + Cost[1] + Cost[2] + Cost[3]; }
};
using TDataList = std::vector<TDataItem>;

// A document line, with what the settlement needs of its document, its batch and its labour.
struct SettlementLine {
    TId Id = 0;
    TId ItemId = 0;
    int Kind = 0; // `vocabulary1.WordType` of the item
    TDocType DocType = TDocType::BZ;
    bool HasDocument = false;
    bool Correction = false;
    TId CommisionId = 0;   // the production order of its document
    TId SourceBatchId = 0; // the batch of the receipt line that created the line's batch
    TQuantity Count = 0;
    TMoney Price = 0;
    // Of a labour line whose operation is measured in time: the worked time's value and the time in the item's unit,
    // both negative on a correction.
    std::optional<TMoney> WorkValue;
    std::optional<TQuantity> WorkCount;
};

struct SettlementItem {
    TId Id = 0;
    QString Code;
    QString Name;
    QString Unit;
    int Kind = 0;
};

struct SettlementBatch {
    TId ItemId = 0; // 0 when its delivery is gone
    TMoney Price = 0;
};

// A batch and the quantity of it still in stock.
struct StockPair {
    TId BatchId = 0;
    TQuantity Count = 0;
};
using TPairArray = std::vector<StockPair>;

struct SettlementInput {
    std::vector<TId> Given;                           // the lines settled, in any order
    std::vector<SettlementLine> Lines;                // every line the trace read, the given ones among them
    std::unordered_map<TId, SettlementItem> Items;    // of the given lines
    std::unordered_map<TId, TQuantity> Orders;        // the planned quantity of every order reached
    std::unordered_map<TId, SettlementBatch> Batches; // every batch reached; item and price count in stock only
    TPairArray Stock;
    bool StockMode = false;
};

struct SettlementResult {
    TDataList Rows; // by item id
    TIndexKinds Kinds;
};

SettlementResult SettleCosts(const SettlementInput& input);

// The net invoiced per item, by item id, with what a new row needs.
struct InvoicedItem {
    SettlementItem Item;
    TMoney Net = 0;
};

// Adds the net to the rows of its items; an item that was not settled gets a row of its own, kept in item order.
void MergeInvoiceNet(SettlementResult& result, const std::vector<InvoicedItem>& invoiced);

// The document types whose quantities count negative, and those that take part in the settlement.
bool IsReturnDocType(TDocType type);
bool IsProductionReceipt(TDocType type);
bool IsSettledDocType(TDocType type);
