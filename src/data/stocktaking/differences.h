// The document that books what a stocktaking found: INW while one is in progress, REM at any other time.
#pragma once

#include "core/result.h"
#include "data/documents/document.h"

// The refusal after which the lines should be loaded and shown again.
extern const QString RemanentChangedText;

// Shortages by portion, then goods found outside the book. `Count` is the difference and `ConvertedCount` the portion's
// book quantity. An item without entries is left out of a REM; on an INW it is missing whole, and `NotCompared`.
TFlowList LoadRemanentLines(TId stockId, TDocType docType);

// Books the lines of an INW or REM and deletes the warehouse's entries. Refuses lines that are not what
// `LoadRemanentLines` gives now, and lines that are not compared.
Result<RegisteredDocument> RegisterINW(const TDocument& document);
