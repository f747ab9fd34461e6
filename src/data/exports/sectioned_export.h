// The sectioned text export of sales invoices: plain structs read from the database, and the file they make.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct SectionedFirm {
    QString HeaderName;
    QString SellerName;
    QString CityLine; // "Kod, Miasto"
    QString Street;
    QString Nip;
    QString IssuePlace;
};

struct SectionedVatRate {
    TId Id = 0;
    QString Code;
    TPercent Percent = 0;
};

struct SectionedContractor {
    TId Id = 0;   // 0 for an invoice without a buyer
    QString Code; // as stored
    QString Name;
    // Lines separated by CR: post code, city, street; for a contractor from abroad the lines of its invoice header.
    QString Adress;
    QString Nip;
    bool Foreign = false; // a country is set
    bool Domestic = true; // its address is kept in the three domestic fields
};

struct SectionedLine {
    TId VatId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0;
    int WordType = 0; // the item's kind; 0 for a line without an item
};

struct SectionedInvoice {
    TId Id = 0;
    TInvoiceType Type = TInvoiceType::FV;
    bool IsCorrection = false;
    qint64 Number = 0;
    QString Code;
    TDay RegDate = 0;
    TDay DocDate = 0;
    TDay PayDate = 0;
    // A correction's contractor, currency and number are those of the invoice it corrects.
    TInvoiceType CorrectedType = TInvoiceType::FV;
    qint64 CorrectedNumber = 0;
    QString CorrectedCode;
    TDay CorrectedRegDate = 0;
    QString Currency; // empty for the base currency
    TRate Rate = RateScale;
    SectionedContractor Contractor;
    std::vector<SectionedLine> Lines;
    // The lines of the prepayment invoices, corrections included, that this invoice settles.
    std::vector<SectionedLine> Settled;
};

struct SectionedExport {
    SectionedFirm Firm;
    QString BaseCurrency;
    TDay From = 0;
    TDay To = 0;
    TDay Today = 0;
    QString User;
    std::vector<SectionedVatRate> Rates;
    std::vector<SectionedInvoice> Invoices; // by id
};

// What one invoice came to in the file.
struct SectionedTotals {
    TId Id = 0;
    QString NumberText;
    QString ContractorCode; // as shown
    QString KindText;
    int Records = 0;
    TMoney Net = 0;
    TMoney Vat = 0;
    TMoney Gross = 0;
    QString Currency;
};

std::vector<SectionedTotals> SectionedTotalsOf(const SectionedExport& data);
// The whole file, in code page 1250, each line ended by CR LF.
QByteArray WriteSectionedExport(const SectionedExport& data);
