// Where the invoice windows send a registered document: to its printout and to the fiscal printer. The owners of those
// fill the tables at start-up; a command is disabled, and a step left out, while its cell is empty.
#pragma once

#include "core/result.h"
#include "data/sales/invoices.h"
#include "entries/entry.h"

// With a payment, a printout may append its cash voucher.
struct InvoicePrintoutTable {
    Entry<void(TId id, TId paymentId, bool currencyPage, bool duplicate, bool showDiscount)> Local;
    Entry<void(TId id, TId paymentId, bool intraEu)> Export;
    Entry<void(TId id)> ExportInternal;
    Entry<void(TId id, TId paymentId, bool duplicate)> Receipt;
    Entry<void(TId correctionId, bool showDiscount)> LocalCorrection;
    Entry<void(TId correctionId, bool showDiscount)> ExportCorrection;
    Entry<void(TId correctionId, bool showDiscount)> ReceiptCorrection;
    Entry<void(TId paymentId)> CashVoucher;
};

inline InvoicePrintoutTable InvoicePrintouts;

// Who sells, and on the printer of which sales symbol.
struct CashDesk {
    TId SymbolId = 0;
    QString Cashier;
    QString Register;
};

using FiscalStep = std::function<Result<>(const InvoiceHeader& registered)>;

// Each reports a missing driver itself, and does nothing for a symbol without a printer.
struct FiscalDeskTable {
    // The step that prints these lines inside the registration; empty when the receipt is a plain one.
    Entry<FiscalStep(const CashDesk& desk, const TInvoiceList& lines)> PrepareReceipt;
    Entry<Result<>(const CashDesk& desk)> LogIn;
    Entry<Result<>(const CashDesk& desk)> ShowCashState;
    Entry<Result<>(const CashDesk& desk)> LogOut;
    // The cashier and the register on two lines, as the printer told them in the last action; empty without a printer.
    Entry<QString()> CashierInfo;
    // Offers a fiscal receipt for a domestic invoice just registered, where one applies.
    Entry<void(TId invoiceId)> InvoiceAsReceipt;
};

inline FiscalDeskTable FiscalDesk;
