// The goods issues (WZ) and sales of services (SU) from which invoices are made.
#pragma once

#include "core/definitions/kinds.h"
#include "data/sales/invoice_lines.h"

struct SourceDocument {
    TId Id = 0;
    TDocType Type{};
    QString Number;
    TDay RegDate = 0;
    TDay DocDate = 0;
    QString
        Order; // "000015-ABC » ZK-7/2024" for a document issued against a customer's order, with his own symbol of it
};

// How many days back a document is still offered for invoicing.
inline constexpr int InvoicingDays = 38;

// The receiver's documents that are on no invoice and still have something to invoice.
std::vector<SourceDocument> LoadUninvoicedDocumentList(TId receiverId);
std::vector<SourceDocument> LoadDocumentListByIds(const TDatabaseIdArray& ids);
TDatabaseIdArray LoadInvoiceDocumentIds(TId invoiceId);

struct SourceQuery {
    TDatabaseIdArray DocumentIds;
    TRate Rate = RateScale; // of the invoice; converts the prices that orders hold in a currency
    TId BuyerId = 0;        // whose own VAT rates serve a row without one; 0 for a correction
    // A first invoice ignores the discount of an order line in a currency; a correction reads what the invoice stored.
    bool ForCorrection = false;
};

// What the customer has kept of the documents, rows added by their corrections included. Every line has a VAT rate.
SourceLines LoadOrderFlowList(const SourceQuery& query);

// Stores the lines' terms with their document rows, where a later correction finds them. Writes `ordercontent`.
void UpdateOrderContentPrices(const SourceLines& lines, TRate rate);
