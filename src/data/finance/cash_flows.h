// What a payment does to its source's balance, how much of it is still to settle, and where a cash report begins.
#pragma once

#include "core/types.h"
#include "data/finance/payments.h"

// A payment as the cash and bank lists see it.
struct CashMovement {
    TPaymentKind Kind{};
    TMoney Value = 0;
    TMoney SettledSales = 0;     // on sales invoices
    TMoney SettledPurchases = 0; // on purchase invoices
};

// An inflow settles sales invoices and an outflow purchase invoices; what settles the other side counts against it.
// An offset has no value: it leaves the difference of its two sides.
TMoney UnsettledPart(const CashMovement& movement);
// An inflow adds its value, an outflow takes it away, an offset changes nothing.
TMoney BalanceChange(TPaymentKind kind, TMoney value);

// The running balance from an opening one, and the inflows and outflows so far.
struct CashTotals {
    TMoney Balance = 0;
    TMoney Income = 0;
    TMoney Outcome = 0;

    void Add(TPaymentKind kind, TMoney value);
};

// A source's next report begins on the day after its last report ends, or, before its first report, on the day of its
// earliest payment not yet reported. lastReportEnd is 0 when the source has no report.
TDay CashReportBegin(TDay earliestUnreported, TDay lastReportEnd);
