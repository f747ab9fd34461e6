#include "data/finance/cash_flows.h"

#include <algorithm>

TMoney UnsettledPart(const CashMovement& movement)
{
    switch (movement.Kind) {
    case TPaymentKind::CashIn:
        return movement.Value - movement.SettledSales + movement.SettledPurchases;
    case TPaymentKind::CashOut:
        return movement.Value + movement.SettledSales - movement.SettledPurchases;
    case TPaymentKind::Unnumbered:
        break;
    }
    return movement.SettledSales - movement.SettledPurchases;
}

TMoney BalanceChange(TPaymentKind kind, TMoney value)
{
    return kind == TPaymentKind::CashIn ? value : kind == TPaymentKind::CashOut ? -value : 0;
}

void CashTotals::Add(TPaymentKind kind, TMoney value)
{
    Balance += BalanceChange(kind, value);
    if (kind == TPaymentKind::CashIn)
        Income += value;
    else if (kind == TPaymentKind::CashOut)
        Outcome += value;
}

TDay CashReportBegin(TDay earliestUnreported, TDay lastReportEnd)
{
    if (lastReportEnd == 0)
        return earliestUnreported;
    return std::min(earliestUnreported, lastReportEnd + 1);
}
