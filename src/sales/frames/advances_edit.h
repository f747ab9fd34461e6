// The field in which a new invoice takes on the prepaid and pro forma invoices that it settles.
#pragma once

#include "data/sales/advances.h"
#include "ui/edits/text_edit.h"

#include <QColor>

struct AdvancesOptions {
    bool TakesPrepaid = false; // besides pro forma invoices
    bool WarnsOfPrepaid = false;
    bool BrowsesSettled = false; // the button works on a registered invoice too
    QColor WarningColor = Qt::red;
};

// OnChange fires when the attached invoices change.
class AdvancesEdit : public TextEdit {
public:
    explicit AdvancesEdit(const AdvancesOptions& options);

    // Drops the attached invoices, and warns of those that the contractor has left unsettled in this currency.
    void Offer(TId agentId, const QString& valutCode);
    void ShowSettledBy(TId invoiceId);

    TDatabaseIdArray Ids() const;
    AdvanceSums Sums() const { return SumAttachedInvoices(m_attached); }

private:
    void Attach();
    void ShowAttached(Advances attached);
    void ShowState(const QString& text, const Advances& named, bool isWarning);

    AdvancesOptions m_options;
    TId m_agentId = 0;
    TId m_invoiceId = 0;
    QString m_valutCode;
    Advances m_attached;
};
