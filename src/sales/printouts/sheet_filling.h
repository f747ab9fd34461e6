// The steps from which each printout of an invoice puts its sheet together.
#pragma once

#include "data/sales/advances.h"
#include "data/sales/invoices.h"
#include "sales/printouts/invoice_sheet.h"
#include "sales/printouts/printout_queries.h"
#include "sales/rules/printed_figures.h"

// A registered invoice or correction, ready to be printed.
struct PrintedInvoice : Invoice {
    // Raises an Error when it is gone.
    explicit PrintedInvoice(TId id);

    InvoiceHeader Sale; // the header itself, or that of the invoice which it corrects
    InvoiceValut Base;
    InvoiceValut Own; // the base currency when it has none
    QHash<TId, PrintedItem> Items;
};

// What goes in braces under a line's name.
enum class TNameNote { None, BuyersCode, ForeignName };

struct SheetOptions {
    InvoiceWording Words = PolishWording;
    InvoiceValut Valut;
    LineFormula Formula = DomesticFigures;
    TNameNote NameNote = TNameNote::BuyersCode;
    bool ShowsForeignUnit = false;
    bool ShowsDiscount = false;
};

// The title, the dates, the parties, the bank account and the remark, with the lines of an invoice or both passes over
// those that a correction changed. `Vat` and the amount due are those of the lines, or their differences.
struct FilledSheet : InvoiceSheet {
    FilledSheet(const PrintedInvoice& invoice, const SheetOptions& options);

    void AddPaymentTerms(const InvoiceHeader& header);
    // The supplementary texts of the kinds 1, 2 ... under these labels.
    void AddTexts(const TInvoiceStrings& texts, const QStringList& labels);
    void AddDocuments(TId invoiceId);
    void AddTotal(const QString& label);
    void AddRates();
    // Puts before the remark what these invoices have paid, each converted at its own rate if asked, and what is left.
    void AddPaid(const Advances& advances, bool inOwnCurrency, bool showsRemaining = true);

    VatSummary Vat;
};

// Those of the kind that the invoice settles.
Advances AttachedOfKind(TId invoiceId, TInvoiceType type);
