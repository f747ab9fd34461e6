// The columns of a list, their widths and stored layout, and the painting of its rows.
#include "ui/application.h"
#include "ui/lists/cell_delegate.h"
#include "ui/lists/list_model.h"
#include "ui/lists/list_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>

namespace {
constexpr QRgb StripeColor = 0xF0F0F0;
constexpr QRgb HighlightColor = 0xD4E6FF;
constexpr QRgb GridColor = 0xDCDCDC;
// Red 225, green 217, blue 172.
constexpr QRgb IdleSelectionColor = 0xE1D9AC;

constexpr int RowPadding = 5;
constexpr int CellPadding = 14 + 2 * CellMargin;
constexpr int TitlePadding = 28;
constexpr int MarkWidth = 22;
constexpr int MeasuredRows = 400;
constexpr int WidestText = 45;
constexpr int NarrowestText = 16;
constexpr int PreferredRows = 8;

Qt::SortOrder OrderOf(int direction)
{
    return direction == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
}
} // namespace

int ListViewBase::ColumnCount() const
{
    return int(m_model->Columns().size());
}

const ListColumn& ListViewBase::ColumnAt(int column) const
{
    return m_model->Columns().at(column);
}

void ListViewBase::ReplaceColumns(std::vector<ListColumn> columns)
{
    const int focused = FocusedIndex();
    const TDatabaseIdArray expanded = ExpandedIds();
    const QScopedValueRollback loading(m_loading, true);
    m_columns.resize(columns.size());
    // A column that another takes the place of is measured afresh.
    for (int column = 0; column < std::min(ColumnCount(), int(columns.size())); ++column)
        if (ColumnAt(column).Title != columns[column].Title)
            m_columns[column] = {};
    m_model->SetColumns(std::move(columns));
    for (int column = 0; column < ColumnCount(); ++column)
        ShowColumn(column, ColumnAt(column).Visible);
    MeasureColumns();
    ExpandIds(expanded);
    FocusIndex(focused);
}

void ListViewBase::SetColumnTitle(int column, const QString& title)
{
    m_model->SetTitle(column, title);
    MeasureColumns();
}

void ListViewBase::ShowColumn(int column, bool visible)
{
    {
        const QScopedValueRollback fitting(m_fitting, true);
        setColumnHidden(column, !visible);
    }
    FitColumns();
}

// The columns whose visibility is a condition follow it at every load.
void ListViewBase::ShowColumnsThatHold()
{
    for (int column = 0; column < ColumnCount(); ++column) {
        const ListColumn& shown = ColumnAt(column);
        if (shown.Showing && shown.IsShown() == isColumnHidden(column))
            ShowColumn(column, shown.IsShown());
    }
}

// Measures the longest text among rows spread over the whole list.
int ListViewBase::MeasureColumn(int column) const
{
    const ListColumn& shown = ColumnAt(column);
    if (shown.Pixels > 0)
        return shown.Pixels;
    const QFontMetrics metrics(CellFont(font(), {.Bold = !shown.Stretches, .FixedPitch = shown.Look.FixedPitch}));
    const int digit = metrics.horizontalAdvance('0');
    int widest = shown.Characters * digit;
    for (int row = 0; row < Count() && shown.Characters == 0; row += 1 + Count() / MeasuredRows) {
        int width = std::min(metrics.horizontalAdvance(TextAt(row, column)), WidestText * digit);
        width += StyleAt(row, column).Icon.isNull() ? 0 : MarkWidth;
        for (int above = row; above != NoRow && column == 0 && rootIsDecorated(); above = ParentOf(above))
            width += indentation();
        widest = std::max(widest, width);
    }
    if (column == 0 && m_model->Rules.Ticks != TickMode::None)
        widest += MarkWidth;
    int title = 0;
    if (!isHeaderHidden())
        for (const QString& line : m_model->ShownTitle(column).split('\n'))
            title = std::max(title, header()->fontMetrics().horizontalAdvance(line) + TitlePadding);
    return std::max(widest + CellPadding, title);
}

// Columns only grow, so that they do not jump from one load to the next.
void ListViewBase::MeasureColumns()
{
    for (int column = 0; column < ColumnCount(); ++column)
        m_columns[column].ContentWidth = std::max(m_columns[column].ContentWidth, MeasureColumn(column));
    FitColumns();
}

void ListViewBase::FitColumns()
{
    const QScopedValueRollback fitting(m_fitting, true);
    std::vector<int> stretching;
    int room = viewport()->width();
    int wanted = 0;
    for (int column = 0; column < ColumnCount(); ++column) {
        const ColumnState& state = m_columns[column];
        if (isColumnHidden(column))
            continue;
        if (state.UserWidth == 0 && ColumnAt(column).Stretches) {
            stretching.push_back(column);
            wanted += state.ContentWidth;
            continue;
        }
        setColumnWidth(column, state.UserWidth > 0 ? state.UserWidth : state.ContentWidth);
        room -= columnWidth(column);
    }
    for (const int column : stretching) {
        const int content = m_columns[column].ContentWidth;
        const int least = std::min(content, NarrowestText * fontMetrics().horizontalAdvance('0'));
        setColumnWidth(column, std::max(least, room * content / std::max(wanted, 1)));
        room -= columnWidth(column);
        wanted -= content;
    }
    // Where no column stretches, one takes what is left, so that the titles run to the edge.
    const int taker = RoomTaker();
    if (room > 0 && taker != -1)
        setColumnWidth(taker, columnWidth(taker) + room);
}

// The last column on show that the user has not sized, and the last such text among them: a figure stays by its
// neighbours.
int ListViewBase::RoomTaker() const
{
    int taker = -1;
    for (int place = ColumnCount() - 1; place >= 0; --place) {
        const int column = header()->logicalIndex(place);
        if (isColumnHidden(column) || m_columns[column].UserWidth > 0)
            continue;
        if (ColumnAt(column).Alignment & Qt::AlignLeft)
            return column;
        if (taker == -1)
            taker = column;
    }
    return taker;
}

void ListViewBase::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    FitColumns();
}

int ListViewBase::RowHeight() const
{
    return m_rowHeight > 0 ? m_rowHeight : fontMetrics().height() + RowPadding;
}

void ListViewBase::SetRowHeight(int pixels)
{
    m_rowHeight = pixels;
    scheduleDelayedItemsLayout();
}

QSize ListViewBase::sizeHint() const
{
    return {QTreeView::sizeHint().width(), PreferredRows * RowHeight()};
}

QString ListViewBase::TreeHeaderToText() const
{
    QString text = QString("%1;%2").arg(SortColumn()).arg(int(SortOrder()));
    for (int column = 0; column < ColumnCount(); ++column) {
        const ColumnState& state = m_columns[column];
        text += QString(";%1;%2;%3").arg(header()->visualIndex(column)).arg(state.UserWidth).arg(int(state.LastOrder));
    }
    return text;
}

void ListViewBase::TextToTreeHeader(const QString& text)
{
    QStringList numbers = text.split(';');
    const auto next = [&](int current) {
        bool valid = false;
        const int value = numbers.isEmpty() ? 0 : numbers.takeFirst().toInt(&valid);
        return valid ? value : current;
    };
    const int sortColumn = next(SortColumn());
    const Qt::SortOrder sortOrder = OrderOf(next(SortOrder()));
    std::vector<std::pair<int, int>> places;
    for (int column = 0; column < ColumnCount(); ++column) {
        places.emplace_back(next(header()->visualIndex(column)), column);
        m_columns[column].UserWidth = std::max(0, next(m_columns[column].UserWidth));
        m_columns[column].LastOrder = OrderOf(next(m_columns[column].LastOrder));
    }
    std::ranges::sort(places);
    for (int place = 0; place < ColumnCount(); ++place)
        header()->moveSection(header()->visualIndex(places[place].second), place);
    FitColumns();
    if (m_model->Rules.Sortable && sortColumn < ColumnCount())
        SortBy(sortColumn, sortOrder);
}

CellStyle ListViewBase::StyleAt(int row, int column) const
{
    const void* data = m_model->RowAt(row);
    CellStyle style = m_model->Rules.Style ? m_model->Rules.Style(data) : CellStyle();
    if (column > 0)
        style.Icon = {};
    style.Overlay(ColumnAt(column).Look);
    if (ColumnAt(column).Styler)
        style.Overlay(ColumnAt(column).Styler(data));
    return style;
}

bool ListViewBase::ShowsSelection() const
{
    return m_model->Rules.ShowsSelection;
}

bool ListViewBase::IsHighlighted(int row) const
{
    return m_model->IsHit(row) || (m_model->Rules.Highlighted && m_model->Rules.Highlighted(m_model->RowAt(row)));
}

QColor ListViewBase::RowColor(const QModelIndex& index) const
{
    if (selectionMode() == NoSelection)
        return Qt::transparent;
    const int row = ListModel::RowFor(index);
    if (viewport()->underMouse() && ListModel::RowFor(indexAt(viewport()->mapFromGlobal(QCursor::pos()))) == row)
        return palette().color(QPalette::Button).darker(108);
    if (IsHighlighted(row))
        return HighlightColor;
    // Rows are all of one height, so the place of a row among those shown is its depth from the top, in a tree too.
    const int shownRow = (visualRect(index).top() + verticalOffset()) / RowHeight();
    return shownRow % 2 == 0 ? QColor(StripeColor) : QColor(Qt::transparent);
}

// Stripes and grid end at the last column. A paler selection tells that the keyboard is elsewhere.
void ListViewBase::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect area(-header()->offset(), option.rect.top(), header()->length(), option.rect.height());
    painter->fillRect(area, RowColor(index));

    QStyleOptionViewItem look = option;
    if (!hasFocus()) {
        look.palette.setColor(QPalette::Highlight, IdleSelectionColor);
        look.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
    }
    QTreeView::drawRow(painter, look, index);

    const bool grid = !isHeaderHidden() || m_model->Rules.GridWithoutHeader;
    for (int column = 0; column < ColumnCount() && grid; ++column) {
        if (!isColumnHidden(column))
            painter->fillRect(columnViewportPosition(column) + columnWidth(column) - 1, area.top(), 1, area.height(),
                              QColor(GridColor));
    }
}
