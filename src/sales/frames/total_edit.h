// The sums at the foot of an invoice window, and the caption that switches its field when it is clicked.
#pragma once

#include "data/sales/invoices.h"
#include "ui/controls.h"
#include "ui/edits/number_edit.h"
#include "ui/layout.h"

// Each click shows the other of the two captions and tells whether that is the second one.
FormItem SwitchingCaption(const QString& first, const QString& second, const FormItem& content,
                          std::function<void(bool second)> onSwitch);
// Does what a click on the caption does.
void SwitchCaption(QWidget& caption);

// A sum that the window works out, with the code of its currency beside it.
class AmountEdit : public MoneyEdit {
public:
    // The label of "ESumAll" is "CUnitAll".
    explicit AmountEdit(const QString& name);

    FormItem Field(const QString& caption, const InvoiceValut& valut);

protected:
    FormItem WithUnit(const InvoiceValut& valut);
};

// "Razem brutto" or, after a click on the caption, "Razem netto".
class TotalEdit : public AmountEdit {
public:
    TotalEdit() : AmountEdit("ESum") {}

    FormItem SwitchingField(const InvoiceValut& valut);
    // With a code, the hint gives the total in that currency too.
    void ShowTotals(const LineAmounts& totals, const LineAmounts& inCurrency = {}, const QString& valutCode = {});

private:
    void ShowChosen();

    bool m_showsNet = false;
    LineAmounts m_totals;
    LineAmounts m_inCurrency;
    QString m_valutCode;
};
