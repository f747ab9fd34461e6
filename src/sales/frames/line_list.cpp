#include "sales/frames/line_list.h"

#include "core/numbers.h"

#include <QSet>

namespace {

constexpr QColor NoPriceColor{0x80, 0x00, 0x00};
constexpr QColor LowPriceColor{0x80, 0x00, 0x80};
constexpr int ListLines = 5;

CellStyle PriceStyle(const InvoiceLineRow& row)
{
    const PriceWarnings& warnings = row.Warnings;
    if (!warnings.NoPrice && !warnings.BelowMinimum && !warnings.BelowCost)
        return {};
    return {.Bold = true, .Italic = true, .Color = warnings.NoPrice ? NoPriceColor : LowPriceColor};
}

ColumnsOf<InvoiceLineRow> LineColumns(bool showsDiscount)
{
    using Line = InvoiceLineRow;
    constexpr auto nameStyle = &Line::NameStyle;
    return {
        Col::Integer("Lp", [](const Line& row) { return row.Index + 1; }).StyleBy(nameStyle),
        Col::Text("Nazwa", &Line::Name).StyleBy(nameStyle),
        Col::Text("J.m.", &Line::UnitCode).Tight(),
        Col::Quantity("Ilość", &Line::Count),
        Col::Money("Cena", [](const Line& row) { return row.Terms.Price; }).StyleBy(PriceStyle),
        Col::Percent("Rabat%", [](const Line& row) { return row.Terms.Discount; })
            .Format(FormatDecimal1)
            .Hidden(!showsDiscount),
        Col::Money("Netto", [](const Line& row) { return row.Amounts.Net; }),
        Col::Text("VAT%", [](const Line& row) { return row.Terms.VatCode; }).Right(),
        Col::Money("VAT", [](const Line& row) { return row.Amounts.Vat; }),
        Col::Money("Brutto", [](const Line& row) { return row.Amounts.Gross; }),
    };
}

} // namespace

InvoiceLineRow RowOfSide(int index, const TInvoiceData& line, const InvoiceSide& side, const LineAmounts& amounts)
{
    return {.Index = index,
            .Name = line.NameOn(side),
            .UnitCode = line.Item.UnitCode,
            .Count = side.Count,
            .Terms = side.Terms,
            .Amounts = amounts,
            .Hint = line.IsTextLine() ? "z ręki" : line.Item.Code};
}

InvoiceLineList::InvoiceLineList(bool showsDiscount)
    : ListView("EList", LineColumns(showsDiscount),
               {.ByIndex = true,
                .Hint = &InvoiceLineRow::Hint,
                .MultiSelect = true,
                .SortColumn = Unsorted,
                .Sortable = false})
{
}

FormItem InvoiceLineList::Field(Predicate isValid)
{
    return Captioned("&Lista pozycji na dokumencie", FormItem(this).MinLines(ListLines))
        .Valid(std::move(isValid))
        .Grow();
}

std::vector<int> InvoiceLineList::SelectedLines() const
{
    std::vector<int> lines;
    QSet<int> seen;
    for (const int row : SelectedIndexes()) {
        const int line = At(row).Index;
        if (!seen.contains(line))
            lines.push_back(line);
        seen.insert(line);
    }
    return lines;
}

Command* InvoiceLineList::AddChangeCommand(Predicate isVisible, std::function<void()> run)
{
    auto* change = new Command(this, {.Name = "BtnEdit",
                                      .Caption = "Zmień",
                                      .Key = Qt::Key_Space,
                                      .Icon = Icon::Edit,
                                      .Hint = "Przy zaznaczeniu kilku pozycji - zmiana grupowa",
                                      .MenuCaption = "Edytuj",
                                      .Enabled = [this] { return selectionModel()->hasSelection(); },
                                      .Visible = std::move(isVisible),
                                      .Run = std::move(run)});
    OnActivate += [change] { change->Execute(); };
    SetPopupMenu(this, {change});
    return change;
}
