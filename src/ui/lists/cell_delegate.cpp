#include "ui/lists/cell_delegate.h"

#include "ui/fonts.h"
#include "ui/lists/list_model.h"

#include <QPainter>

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

// The style knows only check boxes in a list, so a radio button is drawn in a hole left for it.
void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0 || !static_cast<const ListModel*>(index.model())->HasRadio(ListModel::RowFor(index)))
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem radio = option;
    initStyleOption(&radio, index);
    radio.rect = m_list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &radio, &m_list);
    radio.state = QStyle::State_Enabled | (radio.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);

    painter->save();
    painter->setClipRegion(QRegion(option.rect) - radio.rect);
    QStyledItemDelegate::paint(painter, option, index);
    painter->restore();
    m_list.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, &m_list);
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_list.RowHeight()};
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_list.ShowsSelection())
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const CellStyle style = m_list.StyleAt(ListModel::RowFor(index), index.column());
    option->text = OnOneLine(index.data().toString());
    option->font = CellFont(option->font, style);
    option->fontMetrics = QFontMetrics(option->font);
    // A colour gives way only to the selection of the list that has the focus.
    if (style.Color.isValid()) {
        option->palette.setColor(QPalette::Text, style.Color);
        if (!m_list.hasFocus())
            option->palette.setColor(QPalette::HighlightedText, style.Color);
    }
    if (style.Background.isValid())
        option->backgroundBrush = style.Background;
    if (!style.Icon.isNull()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = style.Icon;
    }
}
