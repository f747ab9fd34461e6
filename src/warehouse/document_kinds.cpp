#include "warehouse/document_kinds.h"

#include "data/documents/document_header.h"

bool EditDocument(TId stockId, TId id, TDocType docType, bool isCorrection)
{
    const DocumentKind& kind = DocumentKinds[docType];
    if (isCorrection)
        return kind.Correct && kind.Correct(id, false);
    return kind.Open && kind.Open({docType, stockId, id});
}

bool EditDocumentById(TId id)
{
    const auto header = GetDocumentHeader(id);
    return header && EditDocument(header->StockId, id, header->DocType, header->Corect);
}
