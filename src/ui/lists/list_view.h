// The one list of the program, flat or a tree. ListView<Row> is a typed shell; all behaviour is in ListViewBase.
// A row is named by its index in the rows given to SetRows, whatever the order on screen.
#pragma once

#include "core/types.h"
#include "ui/event.h"
#include "ui/lists/list_column.h"

#include <QHash>
#include <QTreeView>

#include <optional>

class ListModel;

inline constexpr int NoRow = -1;
inline constexpr int Unsorted = -1;

// What a reload focuses in a list kept by position when the position focused before lies past its new end.
enum class PastTheEnd {
    LastRow, // The row now last, as where the last of the lines has been deleted.
    FirstRow,
    NoRow,
};

enum class TickMode {
    None,
    Plain,
    ThreeState, // A parent ticks its children, and shows whether some or all of them are ticked.
};

// How a list treats its rows; `Field<T>` reads a T from a row. Everything is optional.
template <template <class> class Field>
struct BasicListRules {
    Field<TId> Id = {};   // Keeps focus, ticks and open branches over a reload; by default the row's member Id.
    bool ByIndex = false; // The id is the row's index, as for rows that have no Id: for the lines of a document.
    PastTheEnd FocusPastTheEnd = PastTheEnd::LastRow; // For a list kept by position.
    Field<int> Level = {};    // A tree: rows come depth first, each below the last row of a lower level.
    Field<TId> ParentId = {}; // A tree: rows come in any order and name the Id of their parent.
    bool Expanded = false;    // Opens every branch on loading.
    Field<CellStyle> Style = {};
    Field<QString> Hint = {};
    Field<bool> Pinned = {}; // Stays above its siblings in both directions.
    Field<bool> Highlighted = {};
    TickMode Ticks = TickMode::None;
    Field<bool> HasTick = {};
    Field<bool> Ticked = {}; // The tick on loading, in place of the one kept by Id.
    Field<bool> Radio = {};  // Its tick is a radio button, which clears those of its siblings.
    bool MultiSelect = false;
    int SortColumn = 0; // Or Unsorted, for the order given.
    bool Descending = false;
    bool Sortable = true; // By a click on the header.
    bool Header = true;
    bool GridWithoutHeader = false; // Rules between the columns also where no header shows where they end.
    bool ShowsSelection = true; // False: the focused row looks like the others, as where a cell stands for the cursor.
    bool TwoLineTitles = false; // A title of several words takes two lines, so that many columns fit the width.
    bool CentredTitles = false; // Every title's lines are centred, whatever the alignment of its column.
    int TitleHeight = 0;        // The header's height in pixels, where titles of several lines ask for a fixed one.
};

using ListRules = BasicListRules<RowReader>;

template <class Row>
struct FieldsOf {
    template <class Value>
    using Field = RowField<Row, Value>;
};

template <class Row>
using ListOptions = BasicListRules<FieldsOf<Row>::template Field>;
template <class Row>
using ColumnsOf = std::vector<ColumnOf<Row>>;

class ListViewBase : public QTreeView {
public:
    Event<> OnLoad;
    Event<> OnFocus;     // Another row, or none, has the focus; also after every load.
    Event<> OnSelection; // The selected rows have changed; also after every load.
    Event<> OnActivate;  // A double click on a row.
    Event<int> OnTick;   // The user has changed the tick of this row.
    Event<> OnSort;      // The user has sorted the rows by a click on the header.

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    TId IdAt(int row) const;
    int IndexOfId(TId id) const;
    // All rows from top to bottom, those in closed branches included.
    std::vector<int> DisplayOrder() const;
    int ParentOf(int row) const;
    std::vector<int> ChildrenOf(int row) const;
    QString TextAt(int row, int column) const;
    CellStyle StyleAt(int row, int column) const;
    bool ShowsSelection() const;

    int FocusedIndex() const;
    bool HasFocusedRow() const { return FocusedIndex() != NoRow; }
    TId FocusedId() const; // 0 without a focused row.
    // Selects the row alone and brings it into view; NoRow clears the focus.
    void FocusIndex(int row);
    bool FocusId(TId id);
    std::vector<int> SelectedIndexes() const; // From top to bottom.
    TDatabaseIdArray SelectedIds() const;
    void Select(const std::vector<int>& rows);

    bool HasTick(int row) const;
    Qt::CheckState TickAt(int row) const;
    void SetTicked(int row, bool ticked);
    void TickAll(bool ticked);
    // Ticks or unticks as the user would, so OnTick fires.
    void ToggleTick(int row);
    std::vector<int> TickedIndexes() const; // From top to bottom; fully ticked parents included.
    TDatabaseIdArray TickedIds() const;
    void SetTickedIds(const TDatabaseIdArray& ids);

    // Hits are highlighted and come first until the next load. Returns their number; an empty rule clears them.
    int MarkHitsAt(const std::function<bool(int row)>& isHit);
    bool IsHighlighted(int row) const;

    void ExpandRow(int row, bool expanded = true);
    TDatabaseIdArray ExpandedIds() const;
    void ExpandIds(const TDatabaseIdArray& ids);

    int ColumnCount() const;
    const ListColumn& ColumnAt(int column) const;
    void SetColumnTitle(int column, const QString& title);
    void ShowColumn(int column, bool visible);
    // Asks the columns' `.ShownWhen` again. Every load does, so this is for a condition that changes between loads,
    // such as one on the sort order.
    void ShowColumnsThatHold();

    int SortColumn() const;
    Qt::SortOrder SortOrder() const;
    void SortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // A click on the header: Shift sorts down, Ctrl up; else the sorted column turns and another takes its last way.
    void SortTreeByColumn(int column, Qt::KeyboardModifiers keys = {});
    void ResortTree();

    // "sort column;direction", then "position;width;direction" of each column. Width 0 is one the user never set.
    QString TreeHeaderToText() const;
    // A missing or malformed number leaves its setting alone.
    void TextToTreeHeader(const QString& text);
    // The same for Window::Remember.
    QString Value() const { return TreeHeaderToText(); }
    void SetValue(const QString& layout) { TextToTreeHeader(layout); }

    // The columns that are not hidden, from left to right as the user sees them.
    std::vector<int> ShownColumns() const;
    // Titles and rows, separated by tabs and CR LF: the columns shown, in the order shown, and every row, those in
    // closed branches included.
    QString TreeToText(const std::function<bool(int row)>& keep = {}) const;
    // From now on TreeToText writes every column in the order of their numbers, hidden and moved ones alike, so
    // that the text keeps one layout whatever the window shows.
    void ExportEveryColumn() { m_exportsEveryColumn = true; }
    // Puts TreeToText on the clipboard and says so.
    void Export();

    // Lets the selection of `source`, which may be this list, be dragged here. The target is NoRow below the rows.
    void AcceptDropsFrom(ListViewBase& source, std::function<void(int target)> drop);
    // Lets rows be dragged to a text edit, which receives this text.
    void DragAsText(std::function<QString()> text);
    // Ends a drag from `source`; false when this list takes none from there.
    bool Drop(const QObject* source, int target);

    int RowHeight() const;
    // A row height of its own, for a touch screen; 0 takes it from the font.
    void SetRowHeight(int pixels);
    QSize sizeHint() const override;
    void keyboardSearch(const QString& typed) override;

protected:
    ListViewBase(const QString& name, ListRules rules, std::vector<ListColumn> columns);

    void Load(RowStore rows, std::optional<TId> focus);
    void ReplaceColumns(std::vector<ListColumn> columns);

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct ColumnState {
        Qt::SortOrder LastOrder = Qt::AscendingOrder;
        int UserWidth = 0;
        int ContentWidth = 0;
    };

    TDatabaseIdArray IdsOf(const std::vector<int>& rows) const;
    int RowToFocus(std::optional<TId> id) const;
    void NoticeFocus();
    QColor RowColor(const QModelIndex& index) const;
    int MeasureColumn(int column) const;
    void MeasureColumns();
    void FitColumns();
    int RoomTaker() const;

    ListModel* m_model;
    std::vector<ColumnState> m_columns;
    QHash<const QObject*, std::function<void(int)>> m_drops;
    std::function<QString()> m_dragText;
    int m_noticedFocus = NoRow;
    int m_rowHeight = 0;
    bool m_loading = false;
    bool m_fitting = false;
    bool m_exportsEveryColumn = false;
    QString m_typed;
    qint64 m_typedAt = 0;
};

// Puts the text on the clipboard and says so in a message that closes by itself.
void ExportToClipboard(const QString& text);

template <class Row>
ListRules Untyped(ListOptions<Row> o)
{
    if constexpr (requires(Row row) { TId(row.Id); }) {
        if (!o.Id && !o.ByIndex)
            o.Id = &Row::Id;
    }
    return {o.Id,
            o.ByIndex,
            o.FocusPastTheEnd,
            o.Level,
            o.ParentId,
            o.Expanded,
            o.Style,
            o.Hint,
            o.Pinned,
            o.Highlighted,
            o.Ticks,
            o.HasTick,
            o.Ticked,
            o.Radio,
            o.MultiSelect,
            o.SortColumn,
            o.Descending,
            o.Sortable,
            o.Header,
            o.GridWithoutHeader,
            o.ShowsSelection,
            o.TwoLineTitles,
            o.CentredTitles,
            o.TitleHeight};
}

template <class Row>
class ListView : public ListViewBase {
public:
    ListView(const QString& name, const ColumnsOf<Row>& columns, const ListOptions<Row>& options = {})
        : ListViewBase(name, Untyped<Row>(options), {columns.begin(), columns.end()})
    {
    }

    // Focuses the row with the id `focus`, else the one focused before, else the first. When that row is gone none
    // is focused, except that a list kept by position takes the row that its rule names.
    void SetRows(std::vector<Row> rows, std::optional<TId> focus = {})
    {
        m_rows = std::make_shared<std::vector<Row>>(std::move(rows));
        Load({m_rows, m_rows->data(), sizeof(Row), int(m_rows->size())}, focus);
    }

    void SetColumns(const ColumnsOf<Row>& columns) { ReplaceColumns({columns.begin(), columns.end()}); }

    // References and pointers to rows last until the next SetRows: copy a row before opening a window on it.
    const std::vector<Row>& Rows() const { return *m_rows; }
    const Row& At(int row) const { return m_rows->at(row); }
    const Row* Focused() const { return HasFocusedRow() ? &At(FocusedIndex()) : nullptr; }
    std::vector<Row> SortedRows() const { return RowsAt(DisplayOrder()); }
    std::vector<Row> SelectedRows() const { return RowsAt(SelectedIndexes()); }
    std::vector<Row> TickedRows() const { return RowsAt(TickedIndexes()); }

    // Changes rows in place and sorts again; focus, ticks and branches stay.
    void SetRow(int row, Row value)
    {
        m_rows->at(row) = std::move(value);
        ResortTree();
    }

    template <std::invocable<Row&> Change>
    void ChangeRows(Change change)
    {
        for (Row& row : *m_rows)
            change(row);
        ResortTree();
    }

    template <class Rule>
    int MarkHits(Rule isHit)
    {
        return MarkHitsAt([&](int row) { return bool(std::invoke(isHit, At(row))); });
    }

    // Focuses the topmost row that the rule accepts.
    template <class Rule>
    bool FocusWhere(Rule rule)
    {
        for (const int row : DisplayOrder()) {
            if (std::invoke(rule, At(row)))
                return FocusIndex(row), true;
        }
        return false;
    }

private:
    std::vector<Row> RowsAt(const std::vector<int>& indexes) const
    {
        std::vector<Row> rows;
        for (const int row : indexes)
            rows.push_back(At(row));
        return rows;
    }

    std::shared_ptr<std::vector<Row>> m_rows = std::make_shared<std::vector<Row>>();
};
