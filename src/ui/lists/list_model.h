// The rows of a list as a Qt model: their tree, order, ticks and search hits. Used only through ListView.
#pragma once

#include "ui/lists/list_view.h"

#include <QAbstractItemModel>
#include <QItemSelection>

class ListModel : public QAbstractItemModel {
public:
    ListModel(QObject* parent, ListRules rules);

    const ListRules Rules;
    // Called after the user has changed the tick of a row.
    std::function<void(int row)> Ticked;

    const std::vector<ListColumn>& Columns() const { return m_columns; }
    void SetColumns(std::vector<ListColumn> columns);
    void SetTitle(int column, const QString& title);
    // The title as the header shows it.
    QString ShownTitle(int column) const;

    void Load(RowStore rows);
    int Count() const { return m_rows.Count; }
    const void* RowAt(int row) const;
    TId IdAt(int row) const;
    int ParentOf(int row) const { return m_nodes[row].Parent; }
    const std::vector<int>& ChildrenOf(int row) const { return row == NoRow ? m_roots : m_nodes[row].Children; }
    std::vector<int> DepthFirst(int parent = NoRow) const;
    QString TextAt(int row, int column) const;

    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    bool IsHit(int row) const { return m_nodes[row].Hit; }
    void SetHit(int row, bool hit) { m_nodes[row].Hit = hit; }

    bool HasTick(int row) const;
    bool HasRadio(int row) const { return Rules.Radio && HasTick(row) && Rules.Radio(RowAt(row)); }
    Qt::CheckState TickOf(int row) const { return m_nodes[row].Tick; }
    void SetTick(int row, bool ticked);
    void SetTicks(const std::function<bool(int row)>& ticked);

    static int RowFor(const QModelIndex& index) { return index.isValid() ? int(index.internalId()) : NoRow; }
    QModelIndex IndexFor(int row, int column = 0) const;
    // The whole rows, in as few ranges as they make.
    QItemSelection RangesOf(std::vector<int> rows) const;

    QModelIndex index(int position, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int column, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    struct Node {
        int Parent = NoRow;
        int Position = 0; // Among its siblings, as sorted.
        Qt::CheckState Tick = Qt::Unchecked;
        bool Hit = false;
        std::vector<int> Children;
    };

    void LinkByLevel();
    void LinkByParentId();
    void Arrange();
    void SumUpTicks(int parent);

    std::vector<ListColumn> m_columns;
    RowStore m_rows;
    std::vector<Node> m_nodes;
    std::vector<int> m_roots;
    int m_sortColumn;
    Qt::SortOrder m_sortOrder;
};
