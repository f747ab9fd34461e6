// The nested-block accounting export: its templates, how a block is filled and the master-data blocks. Pure: the
// export's loaders give it structs and it gives back the text, which is then written in code page 1250.
#pragma once

#include "core/types.h"

#include <QHash>
#include <QString>
#include <vector>

// The text of one placeholder "{$name}" of a template.
struct TBlockValues {
    // Texts of a record: each line break becomes one blank, so that a value never starts a line of its own.
    QHash<QString, QString> Texts;
    // Whole lines, each ending with CR LF, that stand at the start of a template line.
    QHash<QString, QString> Lines;
};

enum class TExportTemplate {
    Info,
    Contractor,
    Stock,
    VatRate,
    PurchaseDocument,
    SaleDocument,
    StockDocument,
    LinkedInvoice,
    Posting,
    PurchaseRegister,
    SaleRegister,
};

// The template's lines without their line ends.
const std::vector<QString>& ExportTemplateLines(TExportTemplate kind);

// Fills the template in one pass: a value is never searched for placeholders again. A placeholder without a value
// is left out. Every line ends with CR LF.
QString FillExportBlock(TExportTemplate kind, const TBlockValues& values);
// The same, appended to the text.
void AppendExportBlock(QString& text, TExportTemplate kind, const TBlockValues& values);

// The value formats: "." for the decimal point, no grouping, "-" only before a value other than zero.
QString ExportAmount(TMoney value);            // "-12.5000"
QString ExportRate(TRate value);               // "1.000000"
QString ExportRegisterPercent(TPercent value); // "23.0"
QString ExportVatFraction(TPercent value);     // "0.2300"
QString ExportVatPercent(TPercent value);      // "23.00"
QString ExportDiscount(TPercent value);        // "12.5"
QString ExportDate(TDay day);                  // "2025-03-10"; empty for day 0
QString ExportPeriod(TDay day);                // "032025"; empty for day 0

// A stored address: postal code, city and street, each line of it. Only "00-000" counts as no address. A contractor
// from abroad keeps the free lines of its invoice header there instead, in the order of its country: they go whole,
// joined, into the street, and no line of them poses as the postal code or the city.
struct TExportAddress {
    QString Postal;
    QString City;
    QString Street;
};
TExportAddress SplitExportAddress(const QString& address, bool domestic = true);

struct ExportFirm {
    QString Department;
    QString Area;
    QString Name;
    QString Postal;
    QString City;
    QString Street;
    QString Nip;
};

struct ExportContractor {
    TId Id = 0;
    QString Info;
    QString Code;
    QString Name;
    QString Adress;
    QString Nip;
    QString L; // "1" domestic
    TPercent Discount = 0;
};
TExportAddress SplitExportAddress(const ExportContractor& agent);

struct ExportStock {
    QString Code;
    QString Name;
};

struct ExportVatRate {
    QString Enabled; // "0" or "1", as stored
    QString Code;
    TPercent Percent = 0;
};

QString WriteExportInfo(const ExportFirm& firm);
QString WriteExportContractor(const ExportContractor& agent);
QString WriteExportStock(const ExportStock& stock);
QString WriteExportVatRate(const ExportVatRate& rate);
