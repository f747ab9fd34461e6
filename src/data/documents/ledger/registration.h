// The one routine behind all the register functions: lock, read, check and book in memory, write, commit.
#pragma once

#include "data/documents/register.h"

#include <functional>

// Each refuses a document, or a corrected document, that is not of one of the `kinds`.
Result<RegisteredDocument> RegisterDocument(const TDocument& document, TDocTypes kinds);
Result<RegisteredDocument> RegisterCorrection(const TDocument& correction, TDocTypes kinds);

// Labour documents move no stock. Under the ledger's lock the ledger dates, checks, numbers and heads one, linked to
// its `CommisionId`; `writeLines` then writes its lines with the new document's id. `header.Lines` is not read. With a
// `ReferenceId` the document is a correction of that one, of the same kind, and is linked to its order.
Result<TId> RegisterLabour(const TDocument& header, const std::function<Result<>(TId documentId)>& writeLines);
