#include "ui/edits/lookup_popup.h"

#include "ui/edits/edit_support.h"

#include <QAbstractListModel>
#include <QKeyEvent>

namespace {

// A row is the text's height and a pixel above and below it.
constexpr int RowPadding = 2;
// The list covers the edit's lower border and the pixel above it.
constexpr int OverEditFoot = 2;

} // namespace

class TAutoAdjustForm::Model : public QAbstractListModel {
public:
    Model(QWidget* view, const LookupList& items) : QAbstractListModel(view), m_view(view), m_items(items) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const LookupItem& item = m_items[index.row()];
        if (role == Qt::DisplayRole)
            return item.Short;
        if (role == Qt::SizeHintRole)
            return QSize(0, m_view->fontMetrics().height() + RowPadding);
        if (role != Qt::FontRole)
            return {};
        QFont font = m_view->font();
        font.setBold(item.Short.startsWith(Prefix, Qt::CaseInsensitive));
        font.setItalic(!font.bold());
        return font;
    }

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    QString Prefix;

private:
    const QWidget* m_view;
    const LookupList& m_items;
};

TAutoAdjustForm::TAutoAdjustForm(QWidget* edit, const LookupList& items) : m_model(new Model(this, items))
{
    setParent(edit, Qt::ToolTip);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(m_model);
}

void TAutoAdjustForm::ItemsChanged()
{
    m_model->Reset();
}

void TAutoAdjustForm::SetPrefix(const QString& prefix)
{
    m_model->Prefix = prefix;
    viewport()->update();
}

const QString& TAutoAdjustForm::Prefix() const
{
    return m_model->Prefix;
}

void TAutoAdjustForm::GoTo(qsizetype row)
{
    setCurrentIndex(m_model->index(int(row)));
    if (isVisible())
        scrollTo(currentIndex(), PositionAtTop);
}

void TAutoAdjustForm::MoveBy(QKeyEvent* key)
{
    keyPressEvent(key);
    key->accept();
}

void TAutoAdjustForm::ShowList(int maxRows)
{
    const int rows = std::min(maxRows, m_model->rowCount());
    if (rows == 0)
        return hide();
    QWidget& edit = *parentWidget();
    setFont(edit.font());
    edit.window()->installEventFilter(this);
    ShowUnder(*this, {edit.width(), rows * sizeHintForRow(0) + 2 * frameWidth()}, edit, OverEditFoot);
    scrollTo(currentIndex(), PositionAtTop);
}

bool TAutoAdjustForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == parentWidget()->window() && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide))
        hide();
    return QListView::eventFilter(watched, event);
}
