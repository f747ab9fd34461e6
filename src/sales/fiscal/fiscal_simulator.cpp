#include "sales/fiscal/fiscal_simulator.h"

#include "core/dates.h"
#include "core/numbers.h"

#include <QFile>

namespace {

const FiscalFault NoJournal{1, "Nie można zapisać dziennika symulatora"};
const FiscalFault NotActive{2, "Port nie jest otwarty"};
const FiscalFault NoPaper{1, "Brak papieru"};
const FiscalFault ReceiptIsOpen{2, "Paragon jest otwarty"};
const FiscalFault NoOpenReceipt{3, "Paragon nie jest otwarty"};

class FiscalSimulator : public FiscalPrinter {
public:
    FiscalSimulator(const QString& journalPath, int failAt) : m_journalPath(journalPath), m_callsToFailure(failAt) {}

    bool Available() const override { return !m_journalPath.isEmpty(); }

    void SetActive(bool active) override
    {
        m_active = active;
        if (active)
            Note({"on", Settings.PrinterDriver, Settings.PortName, FiscalSettings::PortConfigString,
                  QString::number(Settings.TimeoutMs)});
        else
            Note({"off"});
    }

    void Prepare() override { Note({"prepare"}); }
    bool Setup(int option) override { return Run({"setup", QString::number(option)}); }

    bool OpenReceipt() override
    {
        if (!Run({"open"}))
            return false;
        m_inReceipt = true;
        return true;
    }

    bool Line(const FiscalLine& line, QChar vatLetter) override
    {
        return Run({"line", line.Name, vatLetter, FormatDecimal2(line.Price), FormatDecimal3(line.Count), line.Unit,
                    FormatDecimal2(line.Value)},
                   true);
    }

    bool CloseReceipt(const std::vector<FiscalAmount>& amounts, const QString& number) override
    {
        QStringList call{"close", number};
        for (const FiscalAmount& amount : amounts) {
            const QStringList parts{QString::number(int(amount.Kind)), amount.Name, FormatDecimal2(amount.Value),
                                    amount.Description};
            call << parts.join(' ').trimmed();
        }
        if (!Run(call, true))
            return false;
        m_inReceipt = false;
        return true;
    }

    void CancelReceipt() override
    {
        Note({"cancel"});
        m_inReceipt = false;
    }

    bool Login(const QString& cashier, const QString& cashRegister) override
    {
        return Run({"login", cashier, cashRegister}) && Seat(cashier, cashRegister);
    }

    bool Logout() override { return Run({"logout"}) && Seat({}, {}); }
    bool CashState() override { return Run({"cash state"}); }
    bool DailyReport(TDay day) override { return Run({"daily report", FormatDate(day)}); }

    bool PeriodReport(TDay from, TDay to, int option) override
    {
        return Run({"period report", FormatDate(from), FormatDate(to), QString::number(option)});
    }

    QString CashierData(TCashierData which) const override
    {
        return which == TCashierData::Name ? m_cashier : m_register;
    }

    std::vector<TPercent> VatRates() const override { return {230, 80, 0, 50, ExemptFiscalRate}; }
    std::array<FiscalFault, 2> Faults() const override { return {m_portFault, m_printerFault}; }

private:
    bool Seat(const QString& cashier, const QString& cashRegister)
    {
        m_cashier = cashier;
        m_register = cashRegister;
        return true;
    }

    bool Note(const QStringList& call) const
    {
        QFile journal(m_journalPath);
        return journal.open(QIODevice::Append) && journal.write(call.join(" | ").simplified().toUtf8() + '\n') > 0;
    }

    bool Run(QStringList call, bool needsReceipt = false)
    {
        m_portFault = m_active ? FiscalFault() : NotActive;
        m_printerFault = {};
        if (--m_callsToFailure == 0)
            m_printerFault = NoPaper;
        else if (m_inReceipt != needsReceipt)
            m_printerFault = m_inReceipt ? ReceiptIsOpen : NoOpenReceipt;

        if (!IsSound())
            call << "FAILED";
        if (!Note(call))
            m_portFault = NoJournal;
        return IsSound();
    }

    bool IsSound() const { return m_portFault.Code == 0 && m_printerFault.Code == 0; }

    QString m_journalPath;
    qint64 m_callsToFailure;
    bool m_active = false;
    bool m_inReceipt = false;
    QString m_cashier;
    QString m_register;
    FiscalFault m_portFault;
    FiscalFault m_printerFault;
};

} // namespace

std::unique_ptr<FiscalPrinter> MakeFiscalSimulator(const QString& journalPath, int failAt)
{
    return std::make_unique<FiscalSimulator>(journalPath, failAt);
}
