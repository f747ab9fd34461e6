#include "finance/payments/payment_history.h"

#include "core/numbers.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

namespace {

class TAPaymentHistory : public ListWindow<PaymentHistoryRow> {
public:
    static constexpr TRights RequiredRights{}; // those of the windows that open it

    TAPaymentHistory(const QString& invoiceText, const QString& valutCode, const QString& valutName,
                     TSettledInvoice which, TId invoiceId)
        : ListWindow({
              .Name = "TAPaymentHistory",
              .Caption = "Historia płatności ...",
              .MinimumSize = {400, 200},
              .Columns = {Col::Code("Źródło", &PaymentHistoryRow::SourceCode).ListFont(),
                          Col::Date("Z dnia", &PaymentHistoryRow::SrcDate),
                          Col::Date("Data zapłaty", &PaymentHistoryRow::PayDate),
                          Col::Text("Rodzaj", [](const PaymentHistoryRow& row) { return PaymentKindName(row.Kind); }),
                          Col::Money("Wartość", &PaymentHistoryRow::Value).Hint("Saldo rozliczenia płatności")},
              .List = {.Id = [](const PaymentHistoryRow& row) { return row.PaymentId; }},
              .MarkedColumns = 0,
              .Load = [this, which, invoiceId] { return Load(which, invoiceId); },
          })
    {
        CInvoice->SetValue(invoiceText);
        CUnit->SetValue(valutCode);
        SetHint(CUnit, valutName);
        AddHeader(CInvoice);
        SetFooter(Row{Stretch{}, Captioned("Razem", ESum), Column{Stretch{}, CUnit}});
    }

private:
    std::vector<PaymentHistoryRow> Load(TSettledInvoice which, TId invoiceId)
    {
        std::vector<PaymentHistoryRow> rows = LoadPaymentHistory(which, invoiceId);
        TMoney sum = 0;
        for (const PaymentHistoryRow& row : rows)
            sum += row.Value;
        ESum->SetValue(FormatDecimal2(sum));
        return rows;
    }

    TLabel* CInvoice = new TLabel("CInvoice", {}, LabelStyle::Bold);
    TextEdit* ESum = new TextEdit("ESum", {.Chars = 16, .AlignRight = true, .Info = true});
    TLabel* CUnit = new TLabel("CUnit");
};

} // namespace

void ShowPaymentHistory(const QString& invoiceText, const QString& valutCode, const QString& valutName,
                        TSettledInvoice which, TId invoiceId)
{
    RunModal<TAPaymentHistory>(invoiceText, valutCode, valutName, which, invoiceId);
}
