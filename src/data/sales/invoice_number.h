// The symbols, titles and numbers by which people know sales invoices and receipts.
#pragma once

#include "core/definitions/kinds.h"
#include "core/sql/statement.h"
#include "core/types.h"

// "FV", or "FVK" for a correction.
QString GetInvoiceSymbol(TInvoiceType type, bool isCorrection);
// "Faktura VAT", or "Faktura VAT korygująca".
QString GetInvoiceTitle(TInvoiceType type, bool isCorrection);

// What an invoice's number is made of.
struct InvoiceNumber {
    TInvoiceType Type{};
    bool IsCorrection = false;
    qint64 Number = 0;
    QString Code; // the series; may be empty
    TDay RegDate = 0;
};

// The columns that fill an InvoiceNumber from the `invoice` table under this alias.
Sql InvoiceNumberColumns(SqlFormat<> alias);

// "FV/00012/ABC/2024", "FVK/00003/2024".
QString FormatInvoiceNumber(const InvoiceNumber& number);
