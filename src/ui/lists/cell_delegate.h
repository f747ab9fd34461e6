// Paints the cells of a list in their styles.
#pragma once

#include "ui/lists/list_view.h"

#include <QStyledItemDelegate>

QFont CellFont(QFont font, const CellStyle& style);

// The text with a blank for every tab and line break.
QString OnOneLine(QString text);

class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(ListViewBase& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const ListViewBase& m_list;
};
