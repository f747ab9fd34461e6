// Batches: the identity of a delivery or production lot of an item, which receipt lines carry.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>

// The item and the symbol are fixed for life.
struct Batch {
    TId Id = 0;
    TId VocabularyId = 0;
    QString Code;
    QString PartName; // the batch number
    QString SerialNumber;
    QString Barcode;
    TDay UseTerm = 0;

    bool operator==(const Batch&) const = default;
};

// A batch with a document line that carries it; for a batch never used, all but the batch is empty.
struct BatchUse {
    Batch Part;
    TId FlowId = 0;
    TId DocumentId = 0;
    TId StockId = 0;
    bool Corect = false;
    TDocType DocType{};
    qint64 Number = 0;
    QString StockCode;
    TDay RegDate = 0;

    QString DocumentText() const;
};

// A date of 0 leaves that end open.
struct BatchAnalysisQuery {
    TId VocabularyId = 0;
    TDay FromDate = 0;
    TDay ToDate = 0;
};

bool PartExists(TId id);

Result<TId> InsertPart(const Batch& batch);
Result<> UpdatePart(const Batch& batch);
Result<> DeletePart(TId id);

std::optional<Batch> GetPart(TId id);
LookupList LoadPartLookup(TId vocabularyId);

// The item's batches that were never used, and each use in the last `days` before the working date; by batch and
// document.
std::vector<BatchUse> LoadPartList(TId vocabularyId, int days);
// The receipts of the item's batches, by batch and line.
std::vector<BatchUse> LoadPartAnalysis(const BatchAnalysisQuery& query);
