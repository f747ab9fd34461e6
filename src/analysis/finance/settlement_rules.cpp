#include "analysis/finance/settlement_rules.h"

#include "core/dates.h"

#include <QStringList>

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

QString SettlementPeriodText(TDay from, TDay to, TDay payDate)
{
    if (from == 0 && to == 0 && payDate == 0)
        return "cały";
    QStringList parts;
    if (from > 0)
        parts.push_back("od " + FormatDate(from));
    if (to > 0)
        parts.push_back("do " + FormatDate(to));
    if (payDate > 0)
        parts.push_back("termin płatności przed " + FormatDate(payDate));
    return parts.join(' ');
}
