#include "analysis/finance/settlement_rules.h"

#include <limits>

std::optional<qint64> OverdueDays(TMoney remainder, TDay payDate, TDay today)
{
    if (remainder <= 0 || payDate == 0)
        return std::nullopt;
    return qint64(today) - payDate;
}

qint64 OverdueSortKey(const std::optional<qint64>& days)
{
    return days.value_or(std::numeric_limits<qint64>::min());
}

bool IsShownSettlement(TMoney remainder, bool unsettled, bool settled)
{
    return remainder != 0 ? unsettled : settled;
}
