// The plain rows of `document`, `flow` and `detail`. The writers here move no stock, take no number and no lock:
// beside the ledger they serve the year change and the upgrade.
#pragma once

#include "data/documents/document.h"

#include <vector>

enum class FlowRowKind { CreatedPortion, TookFromPortion, NoStock };

// `ActualCount` and `DisposedCount` of a new row equal its `Count`.
struct FlowRow {
    TId Id = 0; // 0 lets the server choose.
    TId DocumentId = 0;
    TId DoqumentId = 0;  // On a row that a correction adds: the corrected document.
    TId ReferenceId = 0; // The row that this one reduces or is returned against.
    TId VocabularyId = 0;
    TId PartId = 0;
    TId DetailId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Difference = 0; // The change of the stock's value that `Count` times `Price` does not explain.
    FlowRowKind Kind = FlowRowKind::NoStock;
};

enum class PortionKind { FirstReceipt, Copied, Migrated };

// A `detail` row: what is left of one arrival of goods.
struct StockPortion {
    TId Id = 0;
    TId LotId = 0;  // 0 once it is empty.
    TId FlowId = 0; // The row that first brought the goods into the firm.
    TId LocationId = 0;
    TQuantity Count = 0;
    PortionKind Kind = PortionKind::FirstReceipt;
};

struct DocumentRow {
    TId Id = 0; // 0 lets the server choose.
    TDocType DocType = TDocType::BZ;
    bool Corect = false;
    TId StockId = 0;
    qint64 Number = 0;
    TDay RegDate = 0;
    TDay DocDate = 0;
    QString Info;
};

// Its author is the user who is logged in.
TId InsertDocumentRow(const DocumentRow& row);
TId InsertFlowRow(const FlowRow& row);
TId InsertDetailRow(const StockPortion& portion);

// One statement, however many rows.
void InsertFlowRows(const std::vector<FlowRow>& rows);

// Inserts the new portions and stores the lot and the quantity of the known ones, in one statement.
void SaveDetailRows(const std::vector<StockPortion>& portions);
