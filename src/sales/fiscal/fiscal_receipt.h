// How the lines of a receipt or an invoice become what a fiscal printer is given.
#pragma once

#include "core/definitions/names.h"
#include "data/sales/invoice_lines.h"

#include <map>
#include <optional>

// What a printer reports for its letter of exempt sales; it serves lines of 0 %.
inline constexpr TPercent ExemptFiscalRate = -20;

// Price and value are gross.
struct FiscalLine {
    QString Name;
    TMoney Price = 0;
    TQuantity Count = 0;
    QString Unit;
    TMoney Value = 0;
    TPercent VatPercent = 0;
    QString FisCode; // the letter that the dictionary gives the rate, if any
};

enum class TFiscalAmountKind { Cash = 0, Card = 1, Cheque = 2, Transfer = 4, Total = 7, Other = 14 };

struct FiscalAmount {
    TFiscalAmountKind Kind{};
    QString Name;
    TMoney Value = 0;
    QString Description;
};

struct FiscalReceipt {
    std::vector<FiscalLine> Lines;
    std::vector<FiscalAmount> Amounts; // the total, then the payment
    QString Number;
};

// Takes the lines as they are to be, each with the gross value that it holds.
FiscalReceipt BuildFiscalReceipt(const TInvoiceList& lines, TPaymentForm form, const QString& number,
                                 const std::map<TId, QString>& vatLetters);

// The line's own letter while the printer has the line's rate under it; else the first letter of that rate.
std::optional<QChar> FindVatLetter(const FiscalLine& line, const std::vector<TPercent>& printerRates);
