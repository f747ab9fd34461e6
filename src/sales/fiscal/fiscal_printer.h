// What the program asks of a fiscal printer's driver. Every call is synchronous and may come inside a locked write, so
// a driver must neither run the event loop nor use the database.
#pragma once

#include "sales/fiscal/fiscal_receipt.h"

#include <array>
#include <memory>

struct FiscalSettings {
    static constexpr char PortConfigString[] = "Speed=9600;DataBits=8;StopBits=1;Parity=N;FlowControl=X;Timeout=10000";

    QString PrinterDriver = "DELIO E PL 1.0";
    QString PortName = "COM1";
    int TimeoutMs = 10000;
};

struct FiscalFault {
    int Code = 0; // 0 for none
    QString Text;
};

enum class TCashierData { Name = 1, Register };

// The operations give false on a failure, which Faults then explains.
class FiscalPrinter {
public:
    virtual ~FiscalPrinter() = default;

    virtual bool Available() const = 0;
    // Switching on opens the port that the settings name.
    virtual void SetActive(bool active) = 0;
    virtual void Prepare() = 0;

    virtual bool Setup(int option) = 0;
    virtual bool OpenReceipt() = 0;
    // The value need not be the price times the quantity.
    virtual bool Line(const FiscalLine& line, QChar vatLetter) = 0;
    virtual bool CloseReceipt(const std::vector<FiscalAmount>& amounts, const QString& number) = 0;
    virtual void CancelReceipt() = 0;

    virtual bool Login(const QString& cashier, const QString& cashRegister) = 0;
    virtual bool Logout() = 0;
    virtual bool CashState() = 0;
    virtual bool DailyReport(TDay day) = 0;
    virtual bool PeriodReport(TDay from, TDay to, int option) = 0;

    virtual QString CashierData(TCashierData which) const = 0;
    // In the order of their letters, from "A".
    virtual std::vector<TPercent> VatRates() const = 0;
    virtual std::array<FiscalFault, 2> Faults() const = 0;

    FiscalSettings Settings;
};

// The workstation's one driver: the simulator, available only when VARNEL_FISCAL_SIMULATOR names its journal.
FiscalPrinter& FP();
void UseFiscalPrinter(std::unique_ptr<FiscalPrinter> printer);
