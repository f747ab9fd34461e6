// The list of lines in the windows of invoices and corrections.
#pragma once

#include "data/sales/invoice_lines.h"
#include "sales/rules/line_figures.h"
#include "ui/command.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"

// One side of a line, as it is shown.
struct InvoiceLineRow {
    int Index = 0; // of the line
    QString Name;
    QString UnitCode;
    TQuantity Count = 0;
    InvoiceTerms Terms;
    LineAmounts Amounts;
    QString Hint;
    PriceWarnings Warnings;
    CellStyle NameStyle;
};

InvoiceLineRow RowOfSide(int index, const TInvoiceData& line, const InvoiceSide& side, const LineAmounts& amounts);

class InvoiceLineList : public ListView<InvoiceLineRow> {
public:
    explicit InvoiceLineList(bool showsDiscount = true);

    FormItem Field(Predicate isValid);
    // The lines behind the selected rows, each once, from the top.
    std::vector<int> SelectedLines() const;
    // "Zmień" under Space, which is also the double click and the popup menu.
    Command* AddChangeCommand(Predicate isVisible, std::function<void()> run);
};
