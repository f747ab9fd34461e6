// How a table finds the widths of its columns and turns its rows into bands.
#include "report/table.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace Rpt {
namespace {

constexpr double CellMarginX = 1.1;
constexpr double CellMarginY = 0.6;
constexpr double CaptionGap = 1;
constexpr std::size_t RowsPerProgressStep = 500;
// The bands handed over at once, unless a run is kept together longer.
constexpr std::size_t RunLength = 64;

// A text column is not squeezed below this for the sake of the others.
constexpr double NarrowestText = 22;

// The widths between which a column may be set.
struct WidthRange {
    double Least = 0;
    double Wanted = 0;
    bool Elastic = false; // Takes what is left over.
};

// Every column gets its least width; the rest goes first to those that need little more, so that only the longest
// texts wrap. Where even the least widths are too much, all shrink alike.
std::vector<double> ShareWidth(const std::vector<WidthRange>& ranges, double width)
{
    std::vector<double> widths(ranges.size());
    const auto fillTo = [&](double level) {
        for (std::size_t i = 0; i < ranges.size(); ++i)
            widths[i] = std::clamp(level, ranges[i].Least, ranges[i].Wanted);
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    };
    double level = 0;
    for (double step = width; step > 0.001; step /= 2)
        if (fillTo(level + step) <= width)
            level += step;
    const double used = fillTo(level);

    const bool allAlike = used > width || std::ranges::none_of(ranges, &WidthRange::Elastic);
    double sharing = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        sharing += allAlike || ranges[i].Elastic ? widths[i] : 0;
    for (std::size_t i = 0; i < ranges.size() && sharing > 0; ++i)
        if (allAlike || ranges[i].Elastic)
            widths[i] += (width - used) * widths[i] / sharing;
    return widths;
}

double LongestWord(const QString& text, const Font& font)
{
    static const QRegularExpression breaks("[ \r\n]");
    double longest = 0;
    for (const QString& word : text.split(breaks))
        longest = std::max(longest, font.WidthOf(word));
    return longest;
}

void AddCell(Drawing& row, Drawing content, const QRectF& rect, double top)
{
    row.Marks.push_back({Mark::Shape::Frame, rect, Silver});
    row.Place(std::move(content), rect.left() + CellMarginX, top);
}

} // namespace

class Table::Layout {
public:
    Layout(const Table& table, const Context& outer, double width)
        : m_table(table), m_columns(table.m_columns), m_outer(outer), m_width(width),
          m_cells(outer.With({.Points = table.Points, .Alignment = Align::Left})),
          m_titles(m_cells.With({.Bold = true, .Color = TPrintColor::TableHeader, .Alignment = Align::Center}))
    {
        for (const TableColumn& column : m_columns)
            m_columnCells.push_back(m_cells.With(column.Look));
        const std::vector<double> widths = ShareWidth(MeasureColumns(), width);
        m_edges.resize(widths.size() + 1);
        std::partial_sum(widths.begin(), widths.end(), m_edges.begin() + 1);
    }

    Drawing DrawHead(bool withTitles = true) const
    {
        Drawing head = m_table.Caption.Draw(m_outer, m_width);
        if (withTitles)
            head.Place(DrawTitles(), 0, head.Height > 0 ? head.Height + CaptionGap : 0);
        return head;
    }

    Drawing DrawTitlesRow() const { return DrawTitles(); }

    Drawing DrawRow(const TableRow& row) const
    {
        std::vector<std::pair<Drawing, QRectF>> cells;
        cells.reserve(m_columns.size());
        double height = m_cells.TextFont.LineHeight();
        ForEachCell(row, [&](const Block& cell, std::size_t column) {
            const QRectF rect = Across(column, column + cell.Columns());
            if (rect.width() == 0)
                return;
            cells.emplace_back(cell.Draw(CellContext(row, cell, column), rect.width() - 2 * CellMarginX), rect);
            height = std::max(height, cells.back().first.Height);
        });

        Drawing drawing = Strip(height + 2 * CellMarginY, row.Tint);
        // A frame and mostly one line a cell, made room for at once: a long table draws many rows.
        drawing.Marks.reserve(drawing.Marks.size() + 2 * cells.size());
        for (auto& [content, rect] : cells) {
            rect.setHeight(drawing.Height);
            AddCell(drawing, std::move(content), rect, CellMarginY);
        }
        return drawing;
    }

private:
    // Also visits the empty cells that complete a short row.
    template <class Visit>
    void ForEachCell(const TableRow& row, Visit visit) const
    {
        std::size_t column = 0;
        for (const Block& cell : row.Cells) {
            visit(cell, column);
            column += cell.Columns();
        }
        for (; column < m_columns.size(); ++column)
            visit(Block(), column);
    }

    // A cell across several columns looks like none of them.
    Context CellContext(const TableRow& row, const Block& cell, std::size_t column) const
    {
        return (cell.Columns() == 1 ? m_columnCells[column] : m_cells).With(row.Look);
    }

    std::vector<WidthRange> MeasureColumns() const
    {
        const std::vector<TableColumn>& columns = m_table.m_columns;
        std::vector<WidthRange> contents(columns.size());
        for (const TableRow& row : m_table.m_rows)
            ForEachCell(row, [&](const Block& cell, std::size_t column) {
                if (cell.Columns() > 1 || !columns[column].Shown || columns[column].FixedWidth > 0)
                    return;
                const Drawing drawn = cell.Measure(CellContext(row, cell, column), m_width);
                contents[column].Least = std::max(contents[column].Least, drawn.RigidWidth);
                contents[column].Wanted = std::max(contents[column].Wanted, drawn.Width);
            });

        std::vector<WidthRange> ranges;
        for (std::size_t i = 0; i < columns.size(); ++i)
            ranges.push_back(RangeOf(columns[i], contents[i]));
        return ranges;
    }

    WidthRange RangeOf(const TableColumn& column, const WidthRange& content) const
    {
        if (!column.Shown)
            return {};
        if (column.FixedWidth > 0)
            return {column.FixedWidth, column.FixedWidth};
        const bool wraps = column.Look.Wraps.value_or(true);
        const Context titles = m_titles.With(column.TitleLook);
        const double title = LongestWord(column.Title, titles.TextFont);
        const double least =
            std::max({title, content.Least, wraps ? std::min(content.Wanted, NarrowestText) : content.Wanted});
        const double roomyTitle = std::min(Text(column.Title).NaturalWidth(titles), NarrowestText);
        return {least + 2 * CellMarginX, std::max({least, content.Wanted, roomyTitle}) + 2 * CellMarginX, wraps};
    }

    QRectF Across(std::size_t first, std::size_t end) const
    {
        return {m_edges[first], 0, m_edges[end] - m_edges[first], 0};
    }

    Drawing Strip(double height, std::optional<QRgb> tint) const
    {
        Drawing strip{{}, m_width, height};
        if (tint)
            strip.Marks.push_back({Mark::Shape::Fill, QRectF(0, 0, m_width, height), *tint});
        return strip;
    }

    struct TitleCell {
        Drawing Content;
        QRectF Rect;
        bool InUpperTier;
        bool InLowerTier;
    };

    std::vector<TitleCell> TitleCells() const
    {
        const std::vector<TableColumn>& columns = m_table.m_columns;
        std::vector<TitleCell> cells;
        const auto add = [&](const QString& title, const Context& look, const QRectF& rect, bool upper, bool lower) {
            if (rect.width() > 0)
                cells.push_back({DrawText(title, look, rect.width() - 2 * CellMarginX), rect, upper, lower});
        };
        for (std::size_t i = 0, shared = 0; i < columns.size(); ++i) {
            const QString& above = columns[i].Above;
            add(columns[i].Title, m_titles.With(columns[i].TitleLook), Across(i, i + 1), above.isEmpty(), true);
            if (i + 1 < columns.size() && columns[i + 1].Above == above)
                continue;
            if (!above.isEmpty())
                add(above, m_titles, Across(shared, i + 1), true, false);
            shared = i + 1;
        }
        return cells;
    }

    Drawing DrawTitles() const
    {
        if (std::ranges::all_of(m_table.m_columns, &QString::isEmpty, &TableColumn::Title))
            return {};

        std::vector<TitleCell> cells = TitleCells();
        const auto heightOf = [](const TitleCell& cell) { return cell.Content.Height + 3 * CellMarginY; };
        double upper = 0;
        for (const TitleCell& cell : cells)
            upper = std::max(upper, cell.InLowerTier ? 0 : heightOf(cell));
        double height = 0;
        for (const TitleCell& cell : cells)
            height = std::max(height, heightOf(cell) + (cell.InUpperTier ? 0 : upper));

        Drawing titles = Strip(height, m_table.TitleTint);
        for (TitleCell& cell : cells) {
            cell.Rect.setTop(cell.InUpperTier ? 0 : upper);
            cell.Rect.setBottom(cell.InLowerTier ? height : upper);
            const double top = cell.Rect.center().y() - cell.Content.Height / 2;
            AddCell(titles, std::move(cell.Content), cell.Rect, top);
        }
        return titles;
    }

    const Table& m_table; // Only while the layout is made: the tops of pages are drawn later.
    std::vector<TableColumn> m_columns;
    Context m_outer;
    double m_width;
    Context m_cells;
    Context m_titles;
    std::vector<Context> m_columnCells; // The cells of each column, before the row's own look.
    std::vector<double> m_edges;
};

void Table::Bands(const Context& context, double width, const BandRun& take, const Progress& progress) const
{
    if (!m_groups.empty()) {
        Table closed = *this;
        closed.CloseGroups(0);
        closed.Bands(context, width, take, progress);
        return;
    }

    const auto layout = std::make_shared<const Layout>(*this, context, width);
    const auto head = std::make_shared<const Drawing>(layout->DrawHead());
    // Under groups that bring their own titles, the table and a page that a group opens begin with the caption alone.
    const auto groupTop = std::make_shared<const LazyDrawing>([layout] { return layout->DrawHead(false); });
    std::vector<Band> run{{TitlesUnderGroups ? groupTop->Get() : *head, !m_rows.empty()}};
    const auto headOnly = std::make_shared<const LazyDrawing>(*head);
    std::shared_ptr<const LazyDrawing> pageTop = headOnly;
    const std::vector<TableRow>* continued = nullptr;
    std::size_t made = 0;
    for (const TableRow& row : m_rows) {
        if (row.Continued.get() != continued) {
            continued = row.Continued.get();
            pageTop =
                !continued ? headOnly : std::make_shared<const LazyDrawing>([layout, head, headers = row.Continued] {
                    Drawing top = *head;
                    for (const TableRow& header : *headers)
                        top.Append(layout->DrawRow(header));
                    return top;
                });
        }
        if (progress && ++made % RowsPerProgressStep == 0)
            progress(static_cast<int>(100 * made / m_rows.size()));
        run.back().KeepWithNext |= row.Kind == RowKind::Summary;
        if (run.size() >= RunLength && !run.back().KeepWithNext) {
            take(std::move(run));
            run.clear();
        }
        const bool bringsTitles = TitlesUnderGroups && row.Kind == RowKind::Header && row.Level == 0;
        run.push_back({layout->DrawRow(row), row.Kind == RowKind::Header && &row != &m_rows.back(),
                       bringsTitles ? groupTop : pageTop});
        if (bringsTitles)
            run.push_back({layout->DrawTitlesRow(), &row != &m_rows.back(), pageTop});
    }
    take(std::move(run));
}

} // namespace Rpt
