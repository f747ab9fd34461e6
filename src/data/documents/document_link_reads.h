// What many warehouse documents are linked to, for the texts that name them on lists and printouts: each link table
// is read on its own over the stretch of the documents' ids, a few at once, and its rows are met with the documents
// here, where the server would look every link table up for every document.
#pragma once

#include "core/definitions/kinds.h"
#include "core/sql/id_stretch.h"
#include "data/sales/invoice_number.h"

#include <optional>
#include <vector>

// A production order: the code of its key, its number and its code.
struct LinkedCommision {
    QString Key;
    qint64 Number = 0;
    QString Code;
};

// The document referred to, and its warehouse's code.
struct LinkedDocument {
    TDocType Kind{};
    qint64 Number = 0;
    QString StockCode;
};

// A customer order.
struct LinkedOrder {
    qint64 Number = 0;
    QString Code;
};

// A sales invoice.
struct LinkedInvoice {
    TId Id = 0;
    InvoiceNumber Number;
};

// A purchase invoice: the supplier's code for it and its date.
struct LinkedPurchase {
    QString Code;
    TDay RegDate = 0;
};

// Each link table holds at most one row per document. A link whose target is gone is no link; a code that the target
// itself does not reach (a production order without its key, a document without its warehouse) is empty.
struct DocumentLinks {
    QString Extention; // the supplier's own number
    QString AgentCode; // as stored
    QString EmployerCode;
    QString OtherStockCode; // of a transfer
    std::optional<LinkedCommision> Commision;
    std::optional<LinkedDocument> Reference;
    std::optional<LinkedOrder> Order;
    std::optional<LinkedInvoice> Invoice;
    std::optional<LinkedPurchase> Purchase;
};

class DocumentLinkMap {
public:
    DocumentLinkMap() = default;
    DocumentLinkMap(IdPositions positions, std::vector<DocumentLinks> links)
        : m_positions(std::move(positions)), m_links(std::move(links))
    {
    }

    // Those of a document that was asked for; none for another.
    const DocumentLinks* Of(TId documentId) const
    {
        const qsizetype position = m_positions.Of(documentId);
        return position < 0 ? nullptr : &m_links[position];
    }

private:
    IdPositions m_positions{TDatabaseIdArray()};
    std::vector<DocumentLinks> m_links;
};

// The links of the documents, whose ids are sorted and distinct.
DocumentLinkMap LoadDocumentLinks(const TDatabaseIdArray& documentIds);
