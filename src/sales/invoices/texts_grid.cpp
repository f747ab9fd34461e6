#include "sales/invoices/texts_grid.h"

#include "core/numbers.h"
#include "ui/controls.h"
#include "ui/edits/text_edit.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

enum GridColumn { NameColumn, TextColumn, ColumnCount };

constexpr int RowPadding = 4;

bool StartsEditing(const QKeyEvent& key)
{
    const bool isPlain = !(key.modifiers() & ~Qt::KeypadModifier);
    return isPlain && QList<int>{Qt::Key_F2, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}.contains(key.key());
}

std::optional<QString> AmountText(const QString& typed)
{
    const auto hundredths = ParseFixed(typed, 2);
    return hundredths ? std::optional(FormatFixed(*hundredths, 2, 2).remove(ThousandsSeparator)) : std::nullopt;
}

} // namespace

InvoiceTextsGrid::InvoiceTextsGrid(std::vector<InvoiceTextLabel> labels)
    : QTableWidget(int(labels.size()), ColumnCount), m_labels(std::move(labels))
{
    setObjectName("VParams");
    SetHint(this, "<F2> - przejscie w tryb edycji;\r<Enter> - zatwierdzienie zmiany;");
    setHorizontalHeaderLabels({"Nazwa", "Opis"});
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);

    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < rowCount(); ++row) {
        auto* name = new QTableWidgetItem(m_labels[row].Name);
        name->setFlags(Qt::ItemIsEnabled);
        name->setFont(bold);
        setItem(row, NameColumn, name);
        setItem(row, TextColumn, new QTableWidgetItem);
        ShowText(row, {});
    }
    setCurrentCell(0, TextColumn);
    connect(this, &QTableWidget::cellDoubleClicked, this, &InvoiceTextsGrid::EditRow);
    connect(this, &QTableWidget::cellChanged, this, &InvoiceTextsGrid::TakeTyped);
}

void InvoiceTextsGrid::SetValue(const TInvoiceStrings& texts)
{
    for (int row = 0; row < rowCount(); ++row) {
        const auto text = texts.find(row + 1);
        ShowText(row, text == texts.end() ? QString() : text->second);
    }
}

bool InvoiceTextsGrid::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !StartsEditing(*static_cast<QKeyEvent*>(event)))
        return QTableWidget::event(event);
    event->accept();
    return true;
}

void InvoiceTextsGrid::keyPressEvent(QKeyEvent* event)
{
    if (!StartsEditing(*event))
        return QTableWidget::keyPressEvent(event);
    // The Enter that ends an edit comes here too, and must not reach the window.
    if (state() != EditingState)
        EditRow(currentRow());
}

void InvoiceTextsGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void InvoiceTextsGrid::EditRow(int row)
{
    setCurrentCell(row, TextColumn);
    edit(currentIndex());
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(currentIndex())))
        editor->setMaxLength(TinyTextLength);
}

void InvoiceTextsGrid::TakeTyped(int row)
{
    const QString earlier = m_texts.contains(row + 1) ? m_texts.at(row + 1) : QString();
    QString text = item(row, TextColumn)->text().trimmed();
    if (m_labels[row].IsAmount && !text.isEmpty())
        text = AmountText(text).value_or(earlier);
    ShowText(row, text);
    if (text != earlier)
        OnChange();
}

void InvoiceTextsGrid::ShowText(int row, const QString& text)
{
    if (text.isEmpty())
        m_texts.erase(row + 1);
    else
        m_texts[row + 1] = text;
    const QSignalBlocker notTyped(this);
    item(row, TextColumn)->setText(text);
    for (const int column : {NameColumn, TextColumn})
        item(row, column)->setToolTip(PlainToolTip(m_labels[row].Name + '\r' + text));
}
