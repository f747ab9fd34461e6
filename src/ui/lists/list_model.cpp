#include "ui/lists/list_model.h"

#include "ui/controls.h"
#include "ui/lists/row_order.h"

#include <QHash>

ListModel::ListModel(QObject* parent, ListRules rules)
    : QAbstractItemModel(parent), Rules(std::move(rules)), m_sortColumn(Rules.SortColumn),
      m_sortOrder(Rules.Descending ? Qt::DescendingOrder : Qt::AscendingOrder)
{
}

void ListModel::SetColumns(std::vector<ListColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    Arrange();
    endResetModel();
}

void ListModel::SetTitle(int column, const QString& title)
{
    m_columns.at(column).Title = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void ListModel::Load(RowStore rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_nodes.assign(Count(), {});
    if (Rules.Level)
        LinkByLevel();
    else if (Rules.ParentId)
        LinkByParentId();
    Arrange();
    endResetModel();
}

void ListModel::LinkByLevel()
{
    std::vector<std::pair<int, int>> path;
    for (int row = 0; row < Count(); ++row) {
        const int level = Rules.Level(RowAt(row));
        while (!path.empty() && path.back().second >= level)
            path.pop_back();
        if (!path.empty())
            m_nodes[row].Parent = path.back().first;
        path.emplace_back(row, level);
    }
}

// A row whose parent is missing, or would close a circle, stands at the top rather than vanish.
void ListModel::LinkByParentId()
{
    QHash<TId, int> rowById;
    for (int row = 0; row < Count(); ++row)
        rowById.insert(IdAt(row), row);
    for (int row = 0; row < Count(); ++row) {
        const int parent = rowById.value(Rules.ParentId(RowAt(row)), NoRow);
        int ancestor = parent;
        while (ancestor != NoRow && ancestor != row)
            ancestor = ParentOf(ancestor);
        if (ancestor == NoRow)
            m_nodes[row].Parent = parent;
    }
}

void ListModel::Arrange()
{
    const bool sorted = m_sortColumn >= 0 && m_sortColumn < std::ssize(m_columns);
    std::vector<int> order = OrderRows(m_rows, sorted ? &m_columns[m_sortColumn] : nullptr, m_sortOrder);
    std::ranges::stable_partition(order, [this](int row) { return IsHit(row); });
    if (Rules.Pinned)
        std::ranges::stable_partition(order, [this](int row) { return Rules.Pinned(RowAt(row)); });

    m_roots.clear();
    for (Node& node : m_nodes)
        node.Children.clear();
    for (const int row : order) {
        std::vector<int>& siblings = ParentOf(row) == NoRow ? m_roots : m_nodes[ParentOf(row)].Children;
        m_nodes[row].Position = int(siblings.size());
        siblings.push_back(row);
    }
}

void ListModel::sort(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged();
    m_sortColumn = column;
    m_sortOrder = order;
    Arrange();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << IndexFor(RowFor(index), index.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

const void* ListModel::RowAt(int row) const
{
    return m_rows.At(row);
}

TId ListModel::IdAt(int row) const
{
    return Rules.Id ? Rules.Id(RowAt(row)) : row;
}

std::vector<int> ListModel::DepthFirst(int parent) const
{
    std::vector<int> rows;
    std::vector<int> pending(ChildrenOf(parent).rbegin(), ChildrenOf(parent).rend());
    while (!pending.empty()) {
        rows.push_back(pending.back());
        pending.pop_back();
        pending.insert(pending.end(), ChildrenOf(rows.back()).rbegin(), ChildrenOf(rows.back()).rend());
    }
    return rows;
}

QString ListModel::TextAt(int row, int column) const
{
    return m_columns.at(column).CellText(RowAt(row), row);
}

bool ListModel::HasTick(int row) const
{
    return Rules.Ticks != TickMode::None && (!Rules.HasTick || Rules.HasTick(RowAt(row)));
}

void ListModel::SetTick(int row, bool ticked)
{
    if (!HasTick(row))
        return;
    if (ticked && HasRadio(row)) {
        for (const int sibling : ChildrenOf(ParentOf(row)))
            m_nodes[sibling].Tick = Qt::Unchecked;
    }
    m_nodes[row].Tick = ticked ? Qt::Checked : Qt::Unchecked;
    if (Rules.Ticks != TickMode::ThreeState)
        return;
    for (const int below : DepthFirst(row))
        m_nodes[below].Tick = ticked && HasTick(below) ? Qt::Checked : Qt::Unchecked;
    for (int above = ParentOf(row); above != NoRow; above = ParentOf(above))
        SumUpTicks(above);
}

void ListModel::SetTicks(const std::function<bool(int row)>& ticked)
{
    for (int row = 0; row < Count(); ++row)
        m_nodes[row].Tick = HasTick(row) && ticked(row) ? Qt::Checked : Qt::Unchecked;
    if (Rules.Ticks != TickMode::ThreeState)
        return;
    const std::vector<int> rows = DepthFirst();
    std::for_each(rows.rbegin(), rows.rend(), [this](int row) { SumUpTicks(row); });
}

void ListModel::SumUpTicks(int parent)
{
    std::optional<Qt::CheckState> sum;
    for (const int child : ChildrenOf(parent)) {
        if (HasTick(child))
            sum = !sum || sum == TickOf(child) ? TickOf(child) : Qt::PartiallyChecked;
    }
    if (sum && HasTick(parent))
        m_nodes[parent].Tick = *sum;
}

QModelIndex ListModel::IndexFor(int row, int column) const
{
    return row < 0 || row >= Count() ? QModelIndex() : createIndex(m_nodes[row].Position, column, quintptr(row));
}

QItemSelection ListModel::RangesOf(std::vector<int> rows) const
{
    const auto place = [this](int row) { return std::pair(ParentOf(row), m_nodes[row].Position); };
    const auto breaksRun = [&](int row, int next) {
        return place(next) != std::pair(ParentOf(row), m_nodes[row].Position + 1);
    };
    std::ranges::sort(rows, {}, place);
    QItemSelection ranges;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::min(std::adjacent_find(first, rows.end(), breaksRun), rows.end() - 1);
        ranges.select(IndexFor(*first), IndexFor(*last, int(m_columns.size()) - 1));
        first = last + 1;
    }
    return ranges;
}

QModelIndex ListModel::index(int position, int column, const QModelIndex& parent) const
{
    const std::vector<int>& rows = ChildrenOf(RowFor(parent));
    if (position < 0 || position >= std::ssize(rows) || column < 0 || column >= std::ssize(m_columns))
        return {};
    return IndexFor(rows[position], column);
}

QModelIndex ListModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? IndexFor(ParentOf(RowFor(index))) : QModelIndex();
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : int(ChildrenOf(RowFor(parent)).size());
}

int ListModel::columnCount(const QModelIndex&) const
{
    return int(m_columns.size());
}

Qt::ItemFlags ListModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const int row = RowFor(index);
    if (row == NoRow)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return TextAt(row, index.column());
    case Qt::TextAlignmentRole:
        return int(m_columns[index.column()].Alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return index.column() == 0 && HasTick(row) ? QVariant(int(TickOf(row))) : QVariant();
    case Qt::ToolTipRole:
        return Rules.Hint ? PlainToolTip(Rules.Hint(RowAt(row))) : QVariant();
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = RowFor(index);
    if (role != Qt::CheckStateRole || row == NoRow || !HasTick(row))
        return false;
    SetTick(row, value.toInt() == Qt::Checked || HasRadio(row));
    Ticked(row);
    return true;
}

QString ListModel::ShownTitle(int column) const
{
    const QString& title = m_columns.at(column).Title;
    if (!Rules.TwoLineTitles)
        return title;
    // Broken at the blank nearest the middle, so that the longer line is as short as can be.
    qsizetype best = -1;
    for (qsizetype at = title.indexOf(' '); at > 0; at = title.indexOf(' ', at + 1))
        if (best < 0 || std::abs(2 * at - title.size()) < std::abs(2 * best - title.size()))
            best = at;
    if (best < 0)
        return title;
    return title.left(best).trimmed() + '\n' + title.mid(best + 1).trimmed();
}

QVariant ListModel::headerData(int column, Qt::Orientation, int role) const
{
    if (column < 0 || column >= std::ssize(m_columns))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ShownTitle(column);
    case Qt::TextAlignmentRole:
        return int((Rules.CentredTitles ? Qt::AlignHCenter : m_columns[column].Alignment) | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return PlainToolTip(m_columns[column].TitleHint);
    default:
        return {};
    }
}
