// Warehouse documents as lists show them.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>

#include <optional>
#include <vector>

// The columns Id, Corect, DocType and Number of a document and the code of its warehouse; all empty for none.
struct NumberedDocument {
    TId Id = 0;
    bool IsCorrection = false;
    TDocType DocType{};
    qint64 Number = 0;
    QString StockCode;

    QString Text() const;
};

// What a document was issued on, what it concerns and with whom.
struct DocumentBasis {
    QString Basis;
    QString Concerns;
    QString Counterpart;
};

struct DocumentSummary : NumberedDocument {
    TId StockId = 0;
    TDay RegDate = 0;
    TDay DocDate = 0;
    QString Info;
    DocumentBasis Basis;
    TMoney Value = 0; // of its own rows, as its printout sums them
};

// What is 0 or not given does not narrow the list.
struct DocumentSummaryFilter {
    std::optional<TDatabaseIdArray> Ids;
    TId StockId = 0;
    std::optional<TDocType> DocType;
    TDay From = 0; // by the date of registration
    TDay To = 0;
    TId CommisionId = 0;
    TId AgentId = 0;
    bool WithCorrections = true;
    bool WithValues = false;
    // As an order's own documents name their people: a receipt its employee, labour nobody.
    bool OrderCounterparts = false;
    int InvoiceDateGap = 2; // The blanks between a purchase invoice's code and its date.
};

// One query, in no set order. The closing balances of a year (BZ) are never listed.
std::vector<DocumentSummary> LoadDocumentSummaries(const DocumentSummaryFilter& filter);
