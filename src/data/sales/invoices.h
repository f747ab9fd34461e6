// Reading registered sales invoices, receipts and their corrections.
#pragma once

#include "core/definitions/names.h"
#include "data/sales/invoice_lines.h"
#include "data/sales/invoice_number.h"

#include <limits>
#include <map>
#include <optional>

// A correction holds only its kind, number, dates and remark; the rest is that of the invoice it corrects.
struct InvoiceHeader {
    TId Id = 0;
    TInvoiceType Type{};
    TId CorectedId = 0;
    qint64 Number = 0;
    TId InvoiceCodeId = 0; // 0 for a free-text symbol
    QString Code;
    TDay RegDate = 0; // of issue
    TDay DocDate = 0; // of the sale
    TDay VatDate = 0;
    TDay PayDate = 0;
    TPaymentForm PayStyle{};
    TId BuyerId = 0;
    TId ReceiverId = 0;
    TId AccountId = 0;
    TId EmployerId = 0;
    QString Info;
    TId PrevInvoiceId = 0; // the invoice that settles this advance
    bool CorNeed = false;  // its quantities no longer agree with its documents

    bool IsCorrection() const { return CorectedId != 0; }
    QString NumberText() const;
};

// Supplementary texts by kind. The text of a text line is kept under the line's id, 0 or less.
using TInvoiceStrings = std::map<int, QString>;

namespace InvoiceTexts {
inline constexpr int Contract = 1;
inline constexpr int CountryOfOrigin = 2;
inline constexpr int Transport = 3;
inline constexpr int NetWeight = 10;
inline constexpr int GrossWeight = 11;
inline constexpr int Packages = 12;
inline constexpr int Insurance = 13; // this and the next are amounts in the base currency
inline constexpr int OtherCosts = 14;
inline constexpr int RateTable = 100;
inline constexpr int RateDate = 101; // a day number
} // namespace InvoiceTexts

struct InvoiceValut {
    TRate Rate = RateScale;
    QString Code;
    TId ValutId = 0; // with the name, read from the dictionary; not stored
    QString Name;
};

struct Invoice {
    InvoiceHeader Header;
    TInvoiceList Lines;
    TInvoiceStrings Texts;
    std::optional<InvoiceValut> Valut; // none in the base currency; a correction has its invoice's
};

std::optional<InvoiceHeader> GetInvoiceSummary(TId id);
// Empty for an invoice that does not exist.
QString GetInvoiceNumber(TId id);
std::optional<InvoiceValut> GetInvoiceValut(TId id);
std::optional<Invoice> LoadInvoice(TId id);

// As `upToId`: the invoice with all its corrections, on both sides.
inline constexpr TId CurrentInvoiceState = std::numeric_limits<qint32>::max();

// The invoice's lines before and after `upToId`, which is the invoice itself or one of its corrections.
TInvoiceList LoadInvoiceContent(TId invoiceId, TId upToId);
// The same with only the ids of the items. Reads `invoice`, `invoicecontent` and `vat`.
TInvoiceList FoldInvoiceRows(TId invoiceId, TId upToId);
TInvoiceStrings LoadInvoiceStrings(TId invoiceId, TId upToId);
