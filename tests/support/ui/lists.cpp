#include "support/ui/lists.h"

#include "support/ui/harness.h"
#include "ui/lists/list_model.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {
ListViewBase& ListIn(const QWidget& window, const QString& name)
{
    return Find<ListViewBase>(window, name);
}

std::vector<int> ShownColumns(const ListViewBase& list)
{
    std::vector<int> columns;
    for (int place = 0; place < list.ColumnCount(); ++place) {
        if (const int column = list.header()->logicalIndex(place); !list.isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

QString CellOf(const ListViewBase& list, int row, int column)
{
    return list.TextAt(row, column).replace(QChar::Nbsp, ' ');
}

QStringList CellsOf(const ListViewBase& list, int row)
{
    QStringList cells;
    for (const int column : ShownColumns(list))
        cells << CellOf(list, row, column);
    return cells;
}

QString LineOf(const ListViewBase& list, int row)
{
    QString line;
    for (int above = list.ParentOf(row); above != NoRow; above = list.ParentOf(above))
        line += "  ";
    if (list.HasTick(row))
        line += QStringList{"[ ] ", "[-] ", "[x] "}[list.TickAt(row)];
    return line + CellsOf(list, row).join(" | ");
}

int RowNamed(const ListViewBase& list, const QString& name)
{
    const std::vector<int> rows = list.DisplayOrder();
    auto found = std::ranges::find_if(rows, [&](int row) { return CellsOf(list, row).contains(name); });
    if (found == rows.end())
        found = std::ranges::find_if(rows, [&](int row) { return LineOf(list, row).contains(name); });
    if (found == rows.end())
        throw std::runtime_error((list.objectName() + " has no row " + name).toStdString());
    return *found;
}

QRect CellRect(const ListViewBase& view, const QString& row, int column)
{
    return view.visualRect(static_cast<const ListModel*>(view.model())->IndexFor(RowNamed(view, row), column));
}

QImage PictureOf(const ListViewBase& view)
{
    return view.viewport()->grab().toImage();
}

int ColumnTitled(const ListViewBase& list, const QString& title)
{
    for (const int column : ShownColumns(list)) {
        if (list.ColumnAt(column).Title == title)
            return column;
    }
    throw std::runtime_error((list.objectName() + " shows no column " + title).toStdString());
}
} // namespace

Lines ListLines(const QWidget& window, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    Lines lines;
    for (const int row : view.DisplayOrder())
        lines.push_back(LineOf(view, row).toStdString());
    return lines;
}

Lines ListCells(const QWidget& window, const QString& title, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    const int column = ColumnTitled(view, title);
    Lines cells;
    for (const int row : view.DisplayOrder())
        cells.push_back(CellOf(view, row, column).toStdString());
    return cells;
}

Lines ListTitles(const QWidget& window, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    Lines titles;
    for (const int column : ShownColumns(view))
        titles.push_back(view.ColumnAt(column).Title.toStdString());
    return titles;
}

std::string AlignmentOf(const QWidget& window, const QString& title, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    const int column = ColumnTitled(view, title);
    const QModelIndex cell = view.model()->index(0, column);
    const Qt::Alignment alignment = cell.isValid()
                                        ? Qt::Alignment(view.model()->data(cell, Qt::TextAlignmentRole).toInt())
                                        : view.ColumnAt(column).Alignment;
    return alignment & Qt::AlignRight ? "right" : alignment & Qt::AlignHCenter ? "centre" : "left";
}

std::string FocusedLine(const QWidget& window, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    return view.HasFocusedRow() ? LineOf(view, view.FocusedIndex()).toStdString() : std::string();
}

Lines DetailLines(const QWidget& window)
{
    FlushTimers();
    return ListLines(window, "VDetails");
}

CellStyle RowStyle(const QWidget& window, const QString& row, int column, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    return view.StyleAt(RowNamed(view, row), column);
}

bool CellShows(const QWidget& window, const QString& row, int column, QColor colour, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    const QImage picture = PictureOf(view);
    const QRect cell = CellRect(view, row, column).intersected(picture.rect());
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (picture.pixelColor(x, y) == colour)
                return true;
    return false;
}

QColor CellBackground(const QWidget& window, const QString& row, int column, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    const QRect cell = CellRect(view, row, column);
    return PictureOf(view).pixelColor(cell.left() + 1, cell.center().y());
}

bool HoveringShadesRow(QWidget& window, const QString& row, const QString& list)
{
    ListViewBase& view = ListIn(window, list);
    const QRect cell = CellRect(view, row, 0);
    const auto picture = [&] { return PictureOf(view).copy(0, cell.top(), view.viewport()->width(), cell.height()); };
    const QImage before = picture();
    QCursor::setPos(view.viewport()->mapToGlobal(cell.center()));
    QTest::mouseMove(view.viewport(), cell.center());
    view.viewport()->update();
    Settle();
    return picture() != before;
}

void FocusRow(QWidget& window, const QString& row, const QString& list)
{
    SelectRows(window, {row}, list);
}

void ExpectTaken(QWidget& picker, std::initializer_list<std::pair<const char*, bool>> rows)
{
    for (const auto& [row, taken] : rows) {
        FocusRow(picker, row);
        EXPECT_EQ(IsEnabled(picker, "BtnOk"), taken) << row;
    }
}

void SelectRows(QWidget& window, const QStringList& rows, const QString& list)
{
    Focus(window, list);
    ListViewBase& view = ListIn(window, list);
    std::vector<int> indexes;
    for (const QString& row : rows)
        indexes.push_back(RowNamed(view, row));
    view.Select(indexes);
    Settle();
}

void DoubleClickRow(QWidget& window, const QString& row, const QString& list)
{
    FocusRow(window, row, list);
    ListIn(window, list).OnActivate();
    Settle();
}

void TickRow(QWidget& window, const QString& row, const QString& list)
{
    FocusRow(window, row, list);
    ListViewBase& view = ListIn(window, list);
    if (!view.HasTick(view.FocusedIndex()))
        throw std::runtime_error(row.toStdString() + " has no tick box");
    view.ToggleTick(view.FocusedIndex());
    Settle();
}

void ExpandRow(QWidget& window, const QString& row, bool expanded, const QString& list)
{
    ListViewBase& view = ListIn(window, list);
    view.ExpandRow(RowNamed(view, row), expanded);
    Settle();
}

bool IsExpanded(const QWidget& window, const QString& row, const QString& list)
{
    const ListViewBase& view = ListIn(window, list);
    const TDatabaseIdArray expanded = view.ExpandedIds();
    return std::ranges::find(expanded, view.IdAt(RowNamed(view, row))) != expanded.end();
}

void ClickTitle(QWidget& window, const QString& title, const QString& list)
{
    ListViewBase& view = ListIn(window, list);
    // A header that takes no clicks does nothing, as for a person.
    if (view.header()->sectionsClickable())
        view.SortTreeByColumn(ColumnTitled(view, title));
    Settle();
}

void DragRows(QWidget& window, const QString& source, const QString& target, const QString& row)
{
    ListViewBase& view = ListIn(window, target);
    if (!view.Drop(&ListIn(window, source), row.isEmpty() ? NoRow : RowNamed(view, row)))
        throw std::runtime_error((target + " takes no rows from " + source).toStdString());
    Settle();
}

Lines ListMenu(const QWidget& window, bool withKeys, const QString& list)
{
    Lines items;
    for (const QAction* action : FindWidget(window, list).findChild<QMenu*>()->actions())
        if (!action->isSeparator() && action->isVisible())
            items.push_back(
                (withKeys ? action->text().replace('\t', ' ') : action->text().section('\t', 0, 0)).toStdString());
    return items;
}
