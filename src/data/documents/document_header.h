// Reads the header of a registered document, and changes the little of it that may change.
#pragma once

#include "core/result.h"
#include "data/documents/document.h"

#include <optional>

// The document with all its links, 0 or empty where it has none, and without its lines.
struct DocumentHeader : TDocument {
    TId Id = 0;
    bool Corect = false;
    qint64 Number = 0;
    QString StockCode;
    TStockType StockType = TStockType::SUR;

    QString NumberText() const;
};

std::optional<DocumentHeader> GetDocumentHeader(TId id);

// Single facts about a document, 0 or empty when there is none. `GetDocumentHeader` gives most of them at once.
std::optional<TDocType> GetDocumentType(TId id);
QString GetDocumentNumber(TId id);
// The number under the symbol of the document's kind, also for a correction.
QString GetDocumentOrigin(TId id);
// The full name of the user who registered it.
QString GetDocumentAuthor(TId id);
TId GetDocumentAgent(TId id);
TId GetDocumentEmployer(TId id);
TId GetDocumentCommision(TId id);
// The contractor of the document's production order.
TId GetDocumentCommisionAgent(TId id);
// The document that a correction corrects, or the MW of an MP.
TId GetDocumentReference(TId id);
// The other half of a transfer.
TId GetTransferPartner(TId id);

// What every registered document lets one change.
// How a refusal names a document's date.
inline constexpr char DocumentDateCaption[] = "Data dokumentu";

struct DocumentEdit {
    TId Id = 0;
    TDay DocDate = 0;
    QString Info;
};

Result<> UpdateDocumentHeader(const DocumentEdit& edit);
// Changes both halves.
Result<> UpdateTransferHeader(const DocumentEdit& edit);

// These also set a link; 0 or an empty text removes it.
Result<> UpdateDocumentAgent(const DocumentEdit& edit, TId agentId);
Result<> UpdateDocumentEmployer(const DocumentEdit& edit, TId employerId);
Result<> UpdateDocumentEmployerDefect(const DocumentEdit& edit, TId employerId, TId defectId);
Result<> UpdateDocumentHeaderWaste(const DocumentEdit& edit, TId wasteId);
Result<> UpdateDocumentExtention(const DocumentEdit& edit, const QString& extention);
