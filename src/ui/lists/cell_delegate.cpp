#include "ui/lists/cell_delegate.h"

#include "ui/fonts.h"
#include "ui/lists/list_model.h"

QFont CellFont(QFont font, const CellStyle& style)
{
    if (style.FixedPitch)
        SetCourierFont(font);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setStrikeOut(style.StrikeOut);
    return font;
}

QString OnOneLine(QString text)
{
    return text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
}

CellDelegate::CellDelegate(ListViewBase& list) : QStyledItemDelegate(&list), m_list(list) {}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_list.RowHeight()};
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const CellStyle style = m_list.StyleAt(ListModel::RowFor(index), index.column());
    option->text = OnOneLine(index.data().toString());
    option->font = CellFont(option->font, style);
    option->fontMetrics = QFontMetrics(option->font);
    if (style.Color.isValid())
        option->palette.setColor(QPalette::Text, style.Color);
    if (style.Background.isValid())
        option->backgroundBrush = style.Background;
    if (!style.Icon.isNull()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = style.Icon;
    }
}
