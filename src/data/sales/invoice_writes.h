// Registering, changing and cancelling sales invoices, receipts and their corrections. Each is one transaction,
// together with its entry in the revenue ledger and the sale terms kept with its documents.
#pragma once

#include "core/result.h"
#include "data/sales/invoices.h"

#include <functional>

inline constexpr char InvoiceCancelledText[] = "Faktura już została anulowana";

struct NewInvoice {
    InvoiceHeader Header; // without id and number
    TInvoiceList Lines;   // in the base currency, with empty earlier sides
    TInvoiceStrings Texts;
    std::optional<InvoiceValut> Valut;
    TDatabaseIdArray DocumentIds;
    SourceLines Sources;          // the rows of those documents, on the terms at which they are invoiced
    TDatabaseIdArray AttachedIds; // the prepaid and pro forma invoices that it settles
    // The last step, for the fiscal printer: a refusal undoes the registration. It runs under the table locks, so it
    // must neither run the event loop nor use the database.
    std::function<Result<>(const InvoiceHeader& registered)> Fiscalise;
};

// Serves every kind. Gives the header as stored.
Result<InvoiceHeader> RegisterInvoice(const NewInvoice& invoice);

struct NewCorrection {
    TId CorrectedId = 0;
    TDay RegDate = 0;
    TDay DocDate = 0;
    TDay VatDate = 0;
    QString Info;
    TInvoiceList Lines; // their earlier sides are the invoice's current state
    SourceLines Sources;
};

Result<InvoiceHeader> RegisterInvoiceCorrection(const NewCorrection& correction);

// Stores the sale, VAT and due dates, the payment form, the account, the employee and the remark, and replaces the
// texts.
Result<> UpdateInvoiceHeader(const InvoiceHeader& header, const TInvoiceStrings& texts);

// Frees the invoice's documents and advances. The last invoice of a series disappears and its number is used again; any
// other stays, without lines, as "Anulowano".
Result<> CancelInvoice(TId id);
