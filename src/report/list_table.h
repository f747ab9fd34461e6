// The table of a printout made of the columns of a list, so that a window and what it prints share one column list:
//     Preview(TableReport("Historia sprzedaży", filters, ListTable(*VList)));
// Each column prints as its kind prints, a hidden one is left out and keeps its cell, `.OnlyIf` leaves its cells empty
// and `.Below` adds lines under them. While a shown column has `.Sum()`, a total closes the table. Widths, styles and
// hints are the screen's own.
#pragma once

#include "report/table.h"
#include "ui/lists/list_view.h"

namespace Rpt {

// The untyped core of the two below: `shown` tells each column whether it is printed.
Table ListTable(const std::vector<const ListColumn*>& columns, const std::vector<bool>& shown,
                const std::vector<const void*>& rows, const QString& total);

template <class Row>
std::vector<const void*> RowPointers(const std::vector<Row>& rows)
{
    std::vector<const void*> pointers;
    for (const Row& row : rows)
        pointers.push_back(&row);
    return pointers;
}

// The columns as they are now shown, their conditions asked, and these rows in their order.
template <class Row>
Table ListTable(const ColumnsOf<Row>& columns, const std::vector<Row>& rows, const QString& total = "Razem: ")
{
    std::vector<const ListColumn*> printed;
    std::vector<bool> shown;
    for (const ListColumn& column : columns) {
        printed.push_back(&column);
        shown.push_back(column.IsShown());
    }
    return ListTable(printed, shown, RowPointers(rows), total);
}

// What a list shows: its columns as they stand since its last load, over `rows`, by default the loaded rows in the
// order in which they were loaded.
template <class Row>
Table ListTable(const ListView<Row>& list, const std::vector<Row>& rows, const QString& total = "Razem: ")
{
    std::vector<const ListColumn*> printed;
    std::vector<bool> shown;
    for (int column = 0; column < list.ColumnCount(); ++column) {
        printed.push_back(&list.ColumnAt(column));
        shown.push_back(!list.isColumnHidden(column));
    }
    return ListTable(printed, shown, RowPointers(rows), total);
}

template <class Row>
Table ListTable(const ListView<Row>& list)
{
    return ListTable(list, list.Rows());
}

} // namespace Rpt
