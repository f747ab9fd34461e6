// The firm's own VAT invoices for goods acquired from other countries of the Union (WNT).
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "data/items/item_sql.h"

#include <optional>

// What is stored of a line.
struct UeInvoiceLine {
    TId VocabularyId = 0;
    TQuantity Count = 0; // A line of 0 is not written, and a stored one is deleted.
    TMoney Price = 0;    // In the invoice's currency, a whole number of hundredths.
    TId VatId = 0;

    bool operator==(const UeInvoiceLine&) const = default;
};

// A line as an editor holds it: as it was loaded and as it is to be stored.
struct UeInvoiceItem {
    TId Id = 0; // 0 for a line not yet stored
    UeInvoiceLine Was;
    UeInvoiceLine ToBe;
    TPercent Percent = 0;
    QString VatCode;
    ItemLabel Item;
};

using UeInvoiceItems = std::vector<UeInvoiceItem>;

struct UeInvoice {
    TId Id = 0;
    qint64 Number = 0; // 0 takes the next one in the year of `RegDate`.
    TId AgentId = 0;
    QString Code; // The supplier's own number, which he never repeats.
    TDay RegDate = 0;
    TDay GetDate = 0;
    TDay VatDate = 0;
    TDay PayDate = 0;
    int PayStyle = 0;
    TId ValutId = 0;
    TRate Recount = 0;
    QString Info;
    UeInvoiceItems Lines = {};
};

Result<TId> InsertUeInvoice(const UeInvoice& invoice);
// Deletes the stored lines whose count is now 0, updates the others and inserts the new ones.
Result<> UpdateUeInvoice(const UeInvoice& invoice);
std::optional<UeInvoice> LoadUeInvoice(TId id);

// The purchase invoice of the same supplier and supplier's number; 0 when there is none.
TId FindUeInvoiceExInvoice(TId ueInvoiceId);
// The net of that purchase invoice, in ten-thousandths of the base currency.
TMoney GetUeInvoiceNetto(TId ueInvoiceId);
// The invoice values of the invoice's Intrastat lines.
TMoney GetUeInvoiceIntrastatNetto(TId ueInvoiceId);

// "WNT/00012/2025".
QString FormatUeInvoiceNumber(qint64 number, TDay regDate);
