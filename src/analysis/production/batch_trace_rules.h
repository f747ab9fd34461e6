// Following batches through the documents: back from lines to the receipts that their goods came from, and forward
// from receipts to every line that took their goods, through production orders to their products. Both walks read
// pass by pass through the loaders they are given, so that they can be tried over rows kept in memory.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/documents/document_summaries.h"
#include "data/items/item_sql.h"

#include <functional>
#include <vector>

// A document line as the two walks list it, or, in the forward walk, what is left in one warehouse of a receipt.
struct TraceRow {
    TId FlowId = 0;       // on a stock row the receipt line's id negated
    TId StockId = 0;      // of the line's document; 0 on a stock row
    TId DocumentId = 0;   // 0 on a stock row
    TId SourceFlowId = 0; // the receipt line that made the line's batch; 0 without one
    TId LotId = 0;        // the portion (`detail`) the line moved
    TId PartId = 0;       // the batch identity of the source receipt line
    TId CommisionId = 0;  // the production order of the line's document
    bool CommisionClosed = false;
    bool MadeLot = false; // the line made its portion: a receipt
    TDay RegDate = 0;
    TDay UseTerm = 0;
    TQuantity Count = 0; // what the line moved less its returns; on a stock row what is left
    ItemLabel Item;
    QString DocNumber; // on a stock row the warehouse's code
    DocumentBasis Basis;
    QString PartName;
    QString SerialNumber;
    TDocType DocType{};
    bool IsCorrection = false;
    bool IsStock = false;
    bool Given = false; // the lines the walk started from, pinned on top
    int Serial = 0;     // in the order the walk kept the rows
};

using TraceRowsRead = std::function<std::vector<TraceRow>(const TDatabaseIdArray& ids)>;
using TraceIdsRead = std::function<TDatabaseIdArray(const TDatabaseIdArray& ids)>;

struct OriginReads {
    TraceRowsRead Lines;      // the lines of these ids
    TraceIdsRead OrderIssues; // the lines that issued goods to these production orders
};

// Back from the given lines: the sources of their batches; for a production receipt, the issues of its order and their
// sources. Issues and labour lead on but are not listed. Without `expand` the walk stops after the issues of the
// orders of the given receipts; with it, it goes down the whole chain and lists only the first receipts of materials
// (corrections always stay). Visited lines and orders are not followed again, so a cycle ends.
std::vector<TraceRow> WalkOrigin(const TDatabaseIdArray& given, bool expand, const OriginReads& reads);

struct ForwardReads {
    TraceRowsRead BatchLines;   // every line that moved goods of the batches of these receipt lines, and the receipts
    TraceRowsRead StockLeft;    // what is left of them, per warehouse and receipt line
    TraceIdsRead OrderProducts; // the product receipt lines of these production orders
};

// Forward from the given receipt lines: every line that took from their batches, the stock left, and through the
// orders they were issued to, the same for what those orders received. Each order is followed once.
std::vector<TraceRow> WalkForward(const TDatabaseIdArray& given, const ForwardReads& reads);

// Where the goods of a row of the forward walk are: "Magazyn", "Odbiorca", "Produkcja" ...; empty for other kinds.
QString WhereGoodsAre(const TraceRow& row);
inline const QString GivenMark = QStringLiteral("\u2713");

// The forward walk writes a purchase invoice's code and date one blank apart.
QString ForwardBasis(const TraceRow& row);

// A batch identity as the batch search lists it: its first receipt, and every receipt line of it in the period.
struct TRecordItem {
    TId PartId = 0;
    TId StockId = 0;
    TId DocumentId = 0;
    QString PartCode;
    QString PartName;
    QString SerialNumber;
    QString Barcode;
    QString DocNumber;
    TDay UseTerm = 0;
    TDay RegDate = 0;
    TDocType DocType{};
    bool IsCorrection = false;
    TDatabaseIdArray FlowIds;
};
using TRecordList = std::vector<TRecordItem>;

struct BatchUse;
// One row per batch identity, in the order of the uses, which come by batch and line.
TRecordList GroupBatchReceipts(const std::vector<BatchUse>& uses);
