// The supplementary texts of an invoice, edited in place beside their names.
#pragma once

#include "data/sales/invoices.h"
#include "ui/event.h"

#include <QTableWidget>

struct InvoiceTextLabel {
    QString Name;
    bool IsAmount = false; // anything but a number, or nothing, leaves the earlier value
};

// The first label is that of the text kind 1.
class InvoiceTextsGrid : public QTableWidget {
public:
    explicit InvoiceTextsGrid(std::vector<InvoiceTextLabel> labels);

    // Without the empty ones.
    const TInvoiceStrings& Value() const { return m_texts; }
    // Takes the kinds that it has labels for.
    void SetValue(const TInvoiceStrings& texts);

    QSize sizeHint() const override { return minimumSizeHint(); }

    Event<> OnChange;

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

    void EditRow(int row);
    void TakeTyped(int row);
    void ShowText(int row, const QString& text);

    std::vector<InvoiceTextLabel> m_labels;
    TInvoiceStrings m_texts;
};
