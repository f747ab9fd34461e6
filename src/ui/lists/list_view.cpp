#include "ui/lists/list_view.h"

#include "ui/application.h"
#include "ui/lists/cell_delegate.h"
#include "ui/lists/list_model.h"
#include "ui/message_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSet>
#include <numeric>

namespace {
constexpr int ExportNoticeMs = 3000;

QString ExportedCell(QString text, const ListColumn& column)
{
    if (column.Alignment == Qt::AlignRight)
        text.remove(QChar::Nbsp);
    return OnOneLine(text);
}
} // namespace

ListViewBase::ListViewBase(const QString& name, ListRules rules, std::vector<ListColumn> columns)
    : m_model(new ListModel(this, std::move(rules)))
{
    const ListRules& kept = m_model->Rules;
    const bool isTree = kept.Level || kept.ParentId;
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new CellDelegate(*this));
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(isTree);
    setItemsExpandable(isTree);
    setExpandsOnDoubleClick(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(kept.MultiSelect ? ExtendedSelection : SingleSelection);
    setHeaderHidden(!kept.Header);
    if (kept.TitleHeight > 0)
        header()->setFixedHeight(kept.TitleHeight);
    viewport()->setAttribute(Qt::WA_Hover);

    for (QWidget* padded : {static_cast<QWidget*>(this), static_cast<QWidget*>(header())})
        padded->setProperty(PaddedCells, true);
    header()->setStretchLastSection(false);
    header()->setFirstSectionMovable(!isTree);
    header()->setSectionsClickable(kept.Sortable);
    header()->setSortIndicatorShown(kept.Sortable);
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortTreeByColumn(column, QGuiApplication::keyboardModifiers()); });
    connect(header(), &QHeaderView::sectionMoved, this, [this] { FitColumns(); });
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_fitting && width > 0 && column < std::ssize(m_columns))
            m_columns[column].UserWidth = width;
    });
    connect(this, &QTreeView::doubleClicked, this, [this] { OnActivate(); });
    m_model->Ticked = [this](int row) {
        viewport()->update();
        OnTick(row);
    };
    ReplaceColumns(std::move(columns));
    SortBy(SortColumn(), SortOrder());
}

void ListViewBase::Load(RowStore rows, std::optional<TId> focus)
{
    const ListRules& rules = m_model->Rules;
    if (!focus && HasFocusedRow())
        focus = FocusedId();
    const TDatabaseIdArray ticked = rules.Id ? TickedIds() : TDatabaseIdArray();
    const TDatabaseIdArray expanded = ExpandedIds();
    {
        const QScopedValueRollback loading(m_loading, true);
        m_model->Load(std::move(rows));
        if (rules.Ticked)
            m_model->SetTicks([&](int row) { return rules.Ticked(m_model->RowAt(row)); });
        else if (!ticked.empty())
            SetTickedIds(ticked);
        if (rules.Expanded)
            expandAll();
        else
            ExpandIds(expanded);
        ShowColumnsThatHold();
        MeasureColumns();
        FocusIndex(RowToFocus(focus));
    }
    m_noticedFocus = FocusedIndex();
    OnLoad();
    OnFocus();
    OnSelection();
}

int ListViewBase::RowToFocus(std::optional<TId> id) const
{
    if (IsEmpty())
        return NoRow;
    if (!id)
        return m_model->ChildrenOf(NoRow).front();
    if (m_model->Rules.Id)
        return IndexOfId(*id);
    if (*id < Count())
        return int(std::max<TId>(*id, 0));
    switch (m_model->Rules.FocusPastTheEnd) {
    case PastTheEnd::LastRow:
        return Count() - 1;
    case PastTheEnd::FirstRow:
        return m_model->ChildrenOf(NoRow).front();
    case PastTheEnd::NoRow:
        return NoRow;
    }
    return NoRow;
}

int ListViewBase::Count() const
{
    return m_model->Count();
}

TId ListViewBase::IdAt(int row) const
{
    return m_model->IdAt(row);
}

int ListViewBase::IndexOfId(TId id) const
{
    for (int row = 0; row < Count(); ++row) {
        if (IdAt(row) == id)
            return row;
    }
    return NoRow;
}

TDatabaseIdArray ListViewBase::IdsOf(const std::vector<int>& rows) const
{
    TDatabaseIdArray ids;
    for (const int row : rows)
        ids.push_back(IdAt(row));
    return ids;
}

std::vector<int> ListViewBase::DisplayOrder() const
{
    return m_model->DepthFirst();
}

int ListViewBase::ParentOf(int row) const
{
    return m_model->ParentOf(row);
}

std::vector<int> ListViewBase::ChildrenOf(int row) const
{
    return m_model->ChildrenOf(row);
}

QString ListViewBase::TextAt(int row, int column) const
{
    return m_model->TextAt(row, column);
}

int ListViewBase::FocusedIndex() const
{
    if (selectionModel()->isSelected(currentIndex()))
        return ListModel::RowFor(currentIndex());
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? NoRow : ListModel::RowFor(selection.first().topLeft());
}

TId ListViewBase::FocusedId() const
{
    return HasFocusedRow() ? IdAt(FocusedIndex()) : 0;
}

void ListViewBase::FocusIndex(int row)
{
    const QModelIndex index = m_model->IndexFor(row);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        expand(above);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool ListViewBase::FocusId(TId id)
{
    const int row = IndexOfId(id);
    if (row != NoRow)
        FocusIndex(row);
    return row != NoRow;
}

std::vector<int> ListViewBase::SelectedIndexes() const
{
    std::vector<bool> selected(Count());
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const std::vector<int>& siblings = m_model->ChildrenOf(ListModel::RowFor(range.parent()));
        for (int position = range.top(); position <= range.bottom(); ++position)
            selected[siblings[position]] = true;
    }
    std::vector<int> rows = DisplayOrder();
    std::erase_if(rows, [&](int row) { return !selected[row]; });
    return rows;
}

TDatabaseIdArray ListViewBase::SelectedIds() const
{
    return IdsOf(SelectedIndexes());
}

void ListViewBase::Select(const std::vector<int>& rows)
{
    FocusIndex(rows.empty() ? NoRow : rows.front());
    selectionModel()->select(m_model->RangesOf(rows), QItemSelectionModel::ClearAndSelect);
}

void ListViewBase::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    NoticeFocus();
    if (!m_loading)
        OnSelection();
}

void ListViewBase::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    NoticeFocus();
}

void ListViewBase::NoticeFocus()
{
    if (!m_loading && std::exchange(m_noticedFocus, FocusedIndex()) != FocusedIndex())
        OnFocus();
}

bool ListViewBase::HasTick(int row) const
{
    return m_model->HasTick(row);
}

Qt::CheckState ListViewBase::TickAt(int row) const
{
    return m_model->TickOf(row);
}

void ListViewBase::SetTicked(int row, bool ticked)
{
    m_model->SetTick(row, ticked);
    viewport()->update();
}

void ListViewBase::TickAll(bool ticked)
{
    m_model->SetTicks([ticked](int) { return ticked; });
    viewport()->update();
}

void ListViewBase::ToggleTick(int row)
{
    m_model->setData(m_model->IndexFor(row), TickAt(row) == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                     Qt::CheckStateRole);
}

std::vector<int> ListViewBase::TickedIndexes() const
{
    std::vector<int> rows = DisplayOrder();
    std::erase_if(rows, [this](int row) { return TickAt(row) != Qt::Checked; });
    return rows;
}

TDatabaseIdArray ListViewBase::TickedIds() const
{
    return IdsOf(TickedIndexes());
}

void ListViewBase::SetTickedIds(const TDatabaseIdArray& ids)
{
    const QSet<TId> wanted(ids.begin(), ids.end());
    m_model->SetTicks([&](int row) { return wanted.contains(IdAt(row)); });
    viewport()->update();
}

int ListViewBase::MarkHitsAt(const std::function<bool(int row)>& isHit)
{
    int hits = 0;
    for (int row = 0; row < Count(); ++row) {
        m_model->SetHit(row, isHit && isHit(row));
        hits += m_model->IsHit(row);
    }
    ResortTree();
    if (hits > 0)
        scrollToTop();
    return hits;
}

void ListViewBase::ExpandRow(int row, bool expanded)
{
    setExpanded(m_model->IndexFor(row), expanded);
}

TDatabaseIdArray ListViewBase::ExpandedIds() const
{
    TDatabaseIdArray ids;
    for (int row = 0; row < Count(); ++row) {
        if (!m_model->ChildrenOf(row).empty() && isExpanded(m_model->IndexFor(row)))
            ids.push_back(IdAt(row));
    }
    return ids;
}

void ListViewBase::ExpandIds(const TDatabaseIdArray& ids)
{
    const QSet<TId> wanted(ids.begin(), ids.end());
    scheduleDelayedItemsLayout(); // While a layout is pending, opening a branch only takes note of it.
    for (int row = 0; row < Count() && !wanted.isEmpty(); ++row) {
        if (wanted.contains(IdAt(row)))
            ExpandRow(row);
    }
}

int ListViewBase::SortColumn() const
{
    return m_model->SortColumn();
}

Qt::SortOrder ListViewBase::SortOrder() const
{
    return m_model->SortOrder();
}

void ListViewBase::SortBy(int column, Qt::SortOrder order)
{
    if (column >= 0 && column < ColumnCount())
        m_columns[column].LastOrder = order;
    header()->setSortIndicator(column, order);

    // Qt would carry a selection over cell by cell, in quadratic time.
    const std::vector<int> selected = SelectedIndexes();
    const QScopedValueRollback loading(m_loading, true);
    clearSelection();
    m_model->sort(column, order);
    selectionModel()->select(m_model->RangesOf(selected), QItemSelectionModel::Select);
}

void ListViewBase::SortTreeByColumn(int column, Qt::KeyboardModifiers keys)
{
    // A column that sorts by nothing leaves the rows as they stand.
    if (const ListColumn& clicked = ColumnAt(column); clicked.Keys.empty() && clicked.Kind != ListColumnKind::Position)
        return;
    Qt::SortOrder order = m_columns.at(column).LastOrder;
    if (keys & Qt::ShiftModifier)
        order = Qt::DescendingOrder;
    else if (keys & Qt::ControlModifier)
        order = Qt::AscendingOrder;
    else if (column == SortColumn())
        order = SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortBy(column, order);
    OnSort();
}

void ListViewBase::ResortTree()
{
    SortBy(SortColumn(), SortOrder());
}

std::vector<int> ListViewBase::ShownColumns() const
{
    std::vector<int> shown;
    for (int place = 0; place < header()->count(); ++place) {
        if (const int column = header()->logicalIndex(place); !isColumnHidden(column))
            shown.push_back(column);
    }
    return shown;
}

QString ListViewBase::TreeToText(const std::function<bool(int row)>& keep) const
{
    std::vector<int> shown = ShownColumns();
    if (m_exportsEveryColumn) {
        shown.resize(ColumnCount());
        std::iota(shown.begin(), shown.end(), 0);
    }
    QString text;
    const auto addLine = [&](const auto& cell) {
        QStringList cells;
        for (const int column : shown)
            cells.push_back(ExportedCell(cell(column), ColumnAt(column)));
        text += cells.join('\t') + "\r\n";
    };
    addLine([this](int column) { return ColumnAt(column).Title; });
    for (const int row : DisplayOrder()) {
        if (!keep || keep(row))
            addLine([&](int column) { return TextAt(row, column); });
    }
    return text;
}

void ListViewBase::Export()
{
    setFocus();
    ExportToClipboard(TreeToText());
}

void ExportToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    ShowInfo("Dane zostały wyeksportowane do schowka", ExportNoticeMs);
}

// Looks in the sorted column for the next row that starts with what has just been typed.
void ListViewBase::keyboardSearch(const QString& typed)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool goesOn = now - std::exchange(m_typedAt, now) < 2 * QApplication::keyboardInputInterval();
    m_typed = goesOn ? m_typed + typed : typed;
    if (m_typed.isEmpty())
        return;

    std::vector<int> rows = DisplayOrder();
    if (const auto focused = std::ranges::find(rows, FocusedIndex()); focused != rows.end())
        std::ranges::rotate(rows, goesOn ? focused : focused + 1);
    const int column = SortColumn() >= 0 && SortColumn() < ColumnCount() ? SortColumn() : 0;
    const auto found = std::ranges::find_if(
        rows, [&](int row) { return TextAt(row, column).startsWith(m_typed, Qt::CaseInsensitive); });
    if (found != rows.end())
        FocusIndex(*found);
}

// The item view's own handler would put the cursor on the first row without selecting it.
void ListViewBase::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

// Coloured cells of the selected row take back their colour.
void ListViewBase::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void ListViewBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || !HasFocusedRow() || !m_model->HasTick(FocusedIndex()))
        return QTreeView::keyPressEvent(event);
    ToggleTick(FocusedIndex());
}

void ListViewBase::AcceptDropsFrom(ListViewBase& source, std::function<void(int target)> drop)
{
    source.setDragEnabled(true);
    setAcceptDrops(true);
    m_drops[&source] = std::move(drop);
}

void ListViewBase::DragAsText(std::function<QString()> text)
{
    setDragEnabled(true);
    m_dragText = std::move(text);
}

bool ListViewBase::Drop(const QObject* source, int target)
{
    if (!m_drops.contains(source))
        return false;
    m_drops.value(source)(target);
    return true;
}

void ListViewBase::startDrag(Qt::DropActions)
{
    if (!HasFocusedRow())
        return;
    auto* content = new QMimeData;
    content->setData("application/x-varnel-rows", {});
    if (m_dragText)
        content->setText(m_dragText());
    auto* drag = new QDrag(this);
    drag->setMimeData(content);
    drag->setPixmap(viewport()->grab(visualRect(m_model->IndexFor(FocusedIndex()))));
    drag->exec(Qt::CopyAction);
}

void ListViewBase::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(m_drops.contains(event->source()));
}

void ListViewBase::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeView::dragMoveEvent(event); // Scrolls at the edges.
    event->setAccepted(m_drops.contains(event->source()));
}

// The handler may open a dialog, which must not run inside the drag.
void ListViewBase::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    const int target = ListModel::RowFor(indexAt(event->position().toPoint()));
    QMetaObject::invokeMethod(
        this, [this, source = event->source(), target] { Drop(source, target); }, Qt::QueuedConnection);
    event->accept();
}
