// The columns of a warehouse document's lines, Indeks, Nazwa, J.m., Ilość, Cena and Wartość, as the document windows,
// the group windows and the document printouts all show them. A list of other rows names how it reads the line.
#pragma once

#include "data/documents/document.h"
#include "ui/lists/list_view.h"

#include <functional>

template <class Row>
struct LineColumnOptions {
    bool Numbered = false;                   // "Lp" first
    RowField<Row, bool> Priced = {};         // Cena and Wartość stay empty in the other rows.
    std::function<bool()> PricesShown = {};  // Cena and Wartość are left out while it says no.
    RowField<Row, CellStyle> CodeStyle = {}; // of Indeks and Nazwa
    RowField<Row, CellStyle> CountStyle = {};
    RowField<Row, QStringList> UnitsBelow = {}; // On paper, other units under J.m., and the quantity in them.
    RowField<Row, QStringList> CountsBelow = {};
};

template <class Row, class LineOf>
ColumnsOf<Row> LineColumns(LineOf lineOf, LineColumnOptions<Row> options = {})
{
    const auto read = [lineOf](auto field) {
        return [lineOf, field](const Row& row) { return std::invoke(field, std::invoke(lineOf, row)); };
    };
    ColumnsOf<Row> columns{
        Col::Code("Indeks", read(&TFlowItem::Code)).StyleBy(options.CodeStyle),
        Col::Text("Nazwa", read(&TFlowItem::Name)).StyleBy(options.CodeStyle),
        Col::Text("J.m.", read(&TFlowItem::UnitCode)).Tight().Below(options.UnitsBelow),
        Col::Quantity("Ilość", read(&TFlowItem::Count)).StyleBy(options.CountStyle).Below(options.CountsBelow),
        Col::Price("Cena", read(&TFlowItem::Price)).OnlyIf(options.Priced).ShownWhen(options.PricesShown),
        Col::Price("Wartość", read(&LineValue)).OnlyIf(options.Priced).ShownWhen(options.PricesShown).Sum(),
    };
    if (options.Numbered)
        columns.insert(columns.begin(), Col::Position<Row>());
    return columns;
}

// Over the lines themselves.
inline ColumnsOf<TFlowItem> LineColumns(LineColumnOptions<TFlowItem> options = {})
{
    return LineColumns<TFlowItem>(std::identity(), std::move(options));
}
