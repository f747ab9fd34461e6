#include "report/list_table.h"

#include "core/dates.h"
#include "core/numbers.h"

namespace Rpt {
namespace {

QString PercentText(qint64 value)
{
    return FormatDecimal1(value) + '%';
}

// The format of a figure that the printout prints as the list does; none for a column printed as text.
std::optional<FigureFormat> FigureFormatOf(const ListColumn& column)
{
    if (column.Formatter)
        return std::nullopt;
    switch (column.Kind) {
    case ListColumnKind::Integer:
        return FigureFormat(nullptr);
    case ListColumnKind::Quantity:
        return FormatDecimal3;
    case ListColumnKind::Price:
        return FormatDecimal4;
    case ListColumnKind::Money:
        return FormatDecimal2;
    case ListColumnKind::Percent:
        return PercentText;
    case ListColumnKind::Date:
        return FormatDate;
    case ListColumnKind::Duration:
        return SecondsToTimeText;
    default:
        return std::nullopt;
    }
}

Align AlignmentOf(const ListColumn& column)
{
    if (column.Alignment & Qt::AlignRight)
        return Align::Right;
    return column.Alignment & Qt::AlignHCenter ? Align::Center : Align::Left;
}

TableColumn PrintedColumn(const ListColumn& column, bool shown)
{
    if (column.Kind == ListColumnKind::Position)
        return NumberColumn(column.Title).If(shown);
    TableColumn printed{column.Title,
                        {.Face = column.Look.FixedPitch ? std::optional(Typeface::Mono) : std::nullopt,
                         .Alignment = AlignmentOf(column),
                         .Wraps = column.Kind == ListColumnKind::Text && column.Stretches,
                         .Format = FigureFormatOf(column).value_or(nullptr),
                         .BlankZero = column.ZeroIsBlank}};
    printed = printed.If(shown);
    return column.Summed ? printed.Sum() : printed;
}

Block PrintedCell(const ListColumn& column, const void* row, int index)
{
    if (column.Filled && !column.Filled(row))
        return {};
    Block cell;
    if (!column.Value.Number)
        cell = column.CellText(row, index);
    else if (FigureFormatOf(column))
        cell = column.Value.Number(row);
    else
        cell = Text(column.CellText(row, index)).Counting(column.Value.Number(row));
    const QStringList below = column.LinesBelow ? column.LinesBelow(row) : QStringList();
    if (below.isEmpty())
        return cell;
    Blocks lines{cell};
    for (const QString& line : below)
        lines.push_back(Text(line).Italic());
    return Stack(lines);
}

} // namespace

Table ListTable(const std::vector<const ListColumn*>& columns, const std::vector<bool>& shown,
                const std::vector<const void*>& rows, const QString& total)
{
    std::vector<TableColumn> printed;
    bool sums = false;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        printed.push_back(PrintedColumn(*columns[column], shown[column]));
        sums |= columns[column]->Summed && shown[column];
    }
    Table table(std::move(printed));
    for (int index = 0; index < std::ssize(rows); ++index) {
        Blocks cells;
        for (const ListColumn* column : columns) {
            if (column->Kind != ListColumnKind::Position)
                cells.push_back(PrintedCell(*column, rows[index], index));
        }
        table.Add(std::move(cells));
    }
    if (sums)
        table.AddTotal(total);
    return table;
}

} // namespace Rpt
