// Whole jobs on the fiscal printer. Each switches it on and, whatever happens, off again. All but the first neither
// use the database nor run the event loop, so they may run inside a locked write.
#pragma once

#include "data/sales/fiscal_printers.h"
#include "sales/fiscal/fiscal_receipt.h"

// To be asked before any job; tells the user when there is no driver.
bool CheckFiscalDriver();

struct Cashier {
    QString Name;
    QString Register;

    bool operator==(const Cashier&) const = default;
};

// A retail receipt, for which the cashier is logged in first where need be.
Result<> PrintFiscalReceipt(const FiscalDevice& device, const Cashier& cashier, const TInvoiceList& lines,
                            TPaymentForm form, const QString& number);
// The receipt that goes with an invoice, under whichever cashier the printer has.
Result<> PrintInvoiceReceipt(const FiscalDevice& device, const TInvoiceList& lines, TPaymentForm form,
                             const QString& number);

// These two give the cashier whom the printer names afterwards.
Result<Cashier> LogInCashier(const FiscalDevice& device, const Cashier& cashier);
Result<Cashier> LogOutCashier(const FiscalDevice& device);
Result<> PrintCashState(const FiscalDevice& device);

enum class TFiscalReport { LastDay, GivenDay, Period };

// The last day is today by the computer's clock; a given day is `from`.
Result<> PrintFiscalReport(const FiscalDevice& device, TFiscalReport kind, TDay from, TDay to);
