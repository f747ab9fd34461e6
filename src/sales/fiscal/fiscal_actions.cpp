#include "sales/fiscal/fiscal_actions.h"

#include "core/dates.h"
#include "sales/fiscal/fiscal_printer.h"
#include "ui/message_dialog.h"

#include <QScopeGuard>

namespace {

constexpr int ReportTimeoutMs = 60000;

// The printer, switched on for one job. The jobs of the fiscal dialogs set a colon after the name of a failed step.
class Job {
public:
    explicit Job(const FiscalDevice& device, QString afterStep = {}) : m_afterStep(std::move(afterStep))
    {
        FP().Settings.PrinterDriver = FisPrinterModels[device.Driver];
        FP().Settings.PortName = device.Port;
        FP().SetActive(true);
    }
    ~Job() { FP().SetActive(false); }

    Result<> Check(bool succeeded, const QString& step) const
    {
        if (succeeded)
            return {};
        QString reasons;
        for (const FiscalFault& fault : FP().Faults()) {
            if (fault.Code != 0)
                reasons += ' ' + fault.Text;
        }
        return Refuse((step + m_afterStep + (reasons.isEmpty() ? " Nieznany błąd drukarki" : reasons)).trimmed());
    }

private:
    QString m_afterStep;
};

Cashier PresentCashier()
{
    return {FP().CashierData(TCashierData::Name), FP().CashierData(TCashierData::Register)};
}

Result<> SeatCashier(const Job& job, const Cashier& cashier)
{
    return job.Check(PresentCashier() == cashier || FP().Login(cashier.Name, cashier.Register), "zalogowanie kasjera");
}

Result<> FillAndClose(const Job& job, const FiscalReceipt& receipt)
{
    const std::vector<TPercent> rates = FP().VatRates();
    for (const FiscalLine& line : receipt.Lines) {
        const auto letter = FindVatLetter(line, rates);
        if (!letter)
            return Refuse("Nie zarejestrowano takiej wartoci VAT");
        if (const Result<> printed = job.Check(FP().Line(line, *letter), "element paragonu"); !printed)
            return printed;
    }
    return job.Check(FP().CloseReceipt(receipt.Amounts, receipt.Number), "zamknięcie paragonu");
}

Result<> Print(const Job& job, const FiscalReceipt& receipt)
{
    if (const Result<> ready = job.Check(FP().Setup(0), "ustawienie drukarki"); !ready)
        return ready;
    if (const Result<> opened = job.Check(FP().OpenReceipt(), "otwarcie paragonu"); !opened)
        return opened;
    const Result<> closed = FillAndClose(job, receipt);
    if (!closed)
        FP().CancelReceipt();
    return closed;
}

} // namespace

bool CheckFiscalDriver()
{
    if (!FP().Available())
        ShowError("Brak zainstalowanego sterownika");
    return FP().Available();
}

Result<> PrintFiscalReceipt(const FiscalDevice& device, const Cashier& cashier, const TInvoiceList& lines,
                            TPaymentForm form, const QString& number)
{
    const Job job(device);
    FP().Prepare();
    if (const Result<> seated = SeatCashier(job, cashier); !seated)
        return seated;
    return Print(job, BuildFiscalReceipt(lines, form, number, device.VatLetters));
}

Result<> PrintInvoiceReceipt(const FiscalDevice& device, const TInvoiceList& lines, TPaymentForm form,
                             const QString& number)
{
    const Job job(device, ":");
    FP().Prepare();
    return Print(job, BuildFiscalReceipt(lines, form, number, device.VatLetters));
}

Result<Cashier> LogInCashier(const FiscalDevice& device, const Cashier& cashier)
{
    const Job job(device);
    FP().Prepare();
    return SeatCashier(job, cashier).map(PresentCashier);
}

Result<Cashier> LogOutCashier(const FiscalDevice& device)
{
    const Job job(device);
    FP().Prepare();
    return job.Check(FP().Logout(), "wylogowanie kasjera").map(PresentCashier);
}

Result<> PrintCashState(const FiscalDevice& device)
{
    const Job job(device);
    FP().Prepare();
    return job.Check(FP().CashState(), "stan gotówki");
}

Result<> PrintFiscalReport(const FiscalDevice& device, TFiscalReport kind, TDay from, TDay to)
{
    const int usualTimeout = std::exchange(FP().Settings.TimeoutMs, ReportTimeoutMs);
    const auto restoreTimeout = qScopeGuard([usualTimeout] { FP().Settings.TimeoutMs = usualTimeout; });
    const Job job(device, ":");
    if (kind == TFiscalReport::LastDay)
        return job.Check(FP().DailyReport(Today()), "Raport");
    if (kind == TFiscalReport::GivenDay)
        return job.Check(FP().DailyReport(from), "Raport na dzień");
    return job.Check(FP().PeriodReport(from, to, 0), "Raport za okres");
}
