// Loads the lines of registered documents.
#pragma once

#include "data/documents/document.h"

enum class TFlowMode {
    Actual,     // what the document amounts to after its corrections, their added lines included
    Disposed,   // those of these lines that are still open to a return or a reduction
    Registered, // its own rows as they were written; `DisposedCount` is 0
};

// Each takes one query, and gives the lines document by document in the order of their rows.
TFlowList LoadDocumentFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode);
// With the card line that each row was issued for.
TFlowList LoadCommisionFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode);
// With the card line of the row that each one is returned against or reduces.
TFlowList LoadReturnCommisionFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode);
