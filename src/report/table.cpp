#include "report/table.h"

#include "core/dates.h"
#include "core/numbers.h"

#include <algorithm>
#include <stdexcept>

namespace Rpt {
namespace {

constexpr QRgb StripeTint = 0xD9EAFF;
constexpr QRgb SummaryTint = 0xF6F6F6;

template <class Change>
TableColumn Changed(TableColumn column, Change change)
{
    change(column);
    return column;
}

int CoveredColumns(const Blocks& cells)
{
    int covered = 0;
    for (const Block& cell : cells)
        covered += cell.Columns();
    return covered;
}

} // namespace

// clang-format off
TableColumn TableColumn::Sum() const { return Changed(*this, [](auto& c) { c.Summed = true; }); }
TableColumn TableColumn::If(bool shown) const { return Changed(*this, [=](auto& c) { c.Shown = shown; }); }
TableColumn TableColumn::Width(double width) const { return Changed(*this, [=](auto& c) { c.FixedWidth = width; }); }
TableColumn TableColumn::Under(const QString& title) const { return Changed(*this, [&](auto& c) { c.Above = title; }); }
TableColumn TableColumn::TitleStyle(const Style& look) const { return Changed(*this, [&](auto& c) { c.TitleLook = look; }); }
TableColumn TableColumn::BlankZero() const { return Changed(*this, [](auto& c) { c.Look.BlankZero = true; }); }
TableColumn TableColumn::Bold() const { return Changed(*this, [](auto& c) { c.Look.Bold = true; }); }
TableColumn TableColumn::Center() const { return Changed(*this, [](auto& c) { c.Look.Alignment = Align::Center; }); }
TableColumn TableColumn::Right() const { return Changed(*this, [](auto& c) { c.Look.Alignment = Align::Right; }); }
// clang-format on

TableColumn NumberColumn(const QString& title)
{
    return Changed(IntegerColumn(title), [](TableColumn& column) { column.Numbers = true; });
}

TableColumn TextColumn(const QString& title)
{
    return {title};
}

TableColumn ShortColumn(const QString& title)
{
    return {title, {.Wraps = false}};
}

TableColumn CodeColumn(const QString& title)
{
    return {title, {.Face = Typeface::Mono, .Wraps = false}};
}

TableColumn FigureColumn(const QString& title, FigureFormat format)
{
    return {title, {.Face = Typeface::Mono, .Alignment = Align::Right, .Wraps = false, .Format = format}};
}

TableColumn IntegerColumn(const QString& title)
{
    return FigureColumn(title, nullptr);
}

TableColumn QuantityColumn(const QString& title)
{
    return FigureColumn(title, FormatDecimal3);
}

TableColumn PriceColumn(const QString& title)
{
    return FigureColumn(title, FormatDecimal4);
}

TableColumn MoneyColumn(const QString& title)
{
    return FigureColumn(title, FormatDecimal2);
}

TableColumn PercentColumn(const QString& title)
{
    return FigureColumn(title, FormatDecimal1);
}

TableColumn DateColumn(const QString& title)
{
    return FigureColumn(title, FormatDate).BlankZero().Center();
}

Table::Table(std::vector<TableColumn> columns) : m_columns(std::move(columns)), m_sums(m_columns.size()) {}

void Table::Add(Blocks cells, const Style& look)
{
    ++m_details;
    std::size_t column = 0;
    for (auto cell = cells.begin(); column < m_columns.size(); column += cell++->Columns()) {
        if (m_columns[column].Numbers)
            cell = cells.insert(cell, m_details);
        if (cell == cells.end())
            break;
        if (!m_columns[column].Summed)
            continue;
        m_sums[column] += cell->Amount();
        for (OpenGroup& group : m_groups)
            group.Sums[column] += cell->Amount();
    }
    const bool tinted = Striped && (m_details + m_passedStripes) % 2 == 0;
    Push({RowKind::Detail, std::move(cells), look, tinted ? std::optional(StripeTint) : std::nullopt});
}

void Table::Group(TableGroup group)
{
    const auto isSame = [&](const OpenGroup& open) {
        return open.Definition.Level == group.Level && open.Definition.Key == group.Key;
    };
    if (const auto open = std::ranges::find_if(m_groups, isSame); group.Key.isValid() && open != m_groups.end()) {
        open->Definition.Footer = std::move(group.Footer);
        return;
    }

    CloseGroups(group.Level);
    if (!group.Header.empty())
        Push(HeaderRow(group.Header, group.Level));
    m_groups.push_back({std::move(group), std::vector<qint64>(m_columns.size())});
    NoteOpenGroups();
}

void Table::AddNote(Blocks cells, const Style& look)
{
    Push({RowKind::Note, Reaching(std::move(cells)), look});
}

void Table::AddTotal(const QString& label)
{
    CloseGroups(0);
    Push({RowKind::Summary, SumCells(label, m_sums), {.Bold = true}, LightGrey});
}

void Table::AddSummary(Blocks cells, const Style& look)
{
    CloseGroups(0);
    Push({RowKind::Summary, std::move(cells), look, SummaryTint});
}

Block Table::AsBlock() const
{
    return Block(Block::Painter([table = *this](const Context& context, double width) {
        Drawing whole;
        table.Bands(context, width, [&](std::vector<Band> run) {
            for (Band& band : run)
                whole.Append(std::move(band.Content));
        });
        return whole;
    }));
}

void Table::Push(TableRow row)
{
    if (CoveredColumns(row.Cells) > std::ssize(m_columns))
        throw std::logic_error("A printout row has more cells than its table has columns");
    row.Continued = m_continued;
    m_rows.push_back(std::move(row));
}

void Table::CloseGroups(int level)
{
    while (!m_groups.empty() && m_groups.back().Definition.Level >= level) {
        const auto& [group, sums] = m_groups.back();
        if (!group.Total.isEmpty())
            Push({RowKind::Summary, SumCells(group.Total, sums), {.Bold = true}});
        if (!group.Footer.empty())
            Push({RowKind::Summary, group.Footer, {.Bold = true}});
        m_groups.pop_back();
        NoteOpenGroups();
    }
}

void Table::NoteOpenGroups()
{
    std::vector<TableRow> headers;
    for (const OpenGroup& open : m_groups)
        if (!open.Definition.Continued.empty())
            headers.push_back(HeaderRow(open.Definition.Continued, open.Definition.Level));
    m_continued = headers.empty() ? nullptr : std::make_shared<const std::vector<TableRow>>(std::move(headers));
}

Blocks Table::SumCells(const QString& label, const std::vector<qint64>& sums) const
{
    const auto isSummed = [](const TableColumn& column) { return column.Summed && column.Shown; };
    const auto leading = static_cast<int>(std::ranges::find_if(m_columns, isSummed) - m_columns.begin());
    Blocks cells;
    if (leading > 0)
        cells.push_back(Text(label).Right().Span(leading));
    for (std::size_t column = leading; column < m_columns.size(); ++column)
        cells.push_back(m_columns[column].Summed ? Block(sums[column]) : Block());
    return cells;
}

Table::TableRow Table::HeaderRow(Blocks cells, int level) const
{
    return {
        RowKind::Header, Reaching(std::move(cells)), {.Bold = true}, level == 0 ? LightGrey : SummaryTint, {}, level};
}

Blocks Table::Reaching(Blocks cells) const
{
    const int missing = static_cast<int>(m_columns.size()) - CoveredColumns(cells);
    if (!cells.empty() && missing > 0)
        cells.back() = cells.back().Span(cells.back().Columns() + missing);
    return cells;
}

} // namespace Rpt
