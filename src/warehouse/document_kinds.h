// What opens, corrects and prints each kind of warehouse document. The owners of the windows and printouts fill the
// table at start-up; a command is disabled while its cell is empty.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "entries/entry.h"

#include <map>
#include <optional>

struct DocumentRequest {
    TDocType DocType{};
    TId StockId = 0; // 0 lets the user choose the warehouse of a new document.
    TId Id = 0;      // 0 starts a new document.
    TId AgentId = 0; // The contractor of a new document, which then cannot be changed.
};

// Both kinds of window give the id of the registered document that they showed last.
struct DocumentKind {
    Entry<std::optional<TId>(const DocumentRequest& request)> Open;
    // With `isNew` it starts a correction of the document `id`; without, it shows the correction `id`.
    Entry<std::optional<TId>(TId id, bool isNew)> Correct;
    Entry<void(TId id)> Print;
    Entry<void(TId id)> PrintCorrection;

    const Entry<void(TId)>& Printout(bool isCorrection) const { return isCorrection ? PrintCorrection : Print; }
};

inline std::map<TDocType, DocumentKind> DocumentKinds;

// Shows a registered document or correction. True when its window was closed with OK; false for a kind without one.
bool EditDocument(TId stockId, TId id, TDocType docType, bool isCorrection);
bool EditDocumentById(TId id);
