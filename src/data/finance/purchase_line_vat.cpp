#include "data/finance/purchase_line_vat.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

constexpr qint64 OneHundredth = MoneyScale / 100;
constexpr TMoney HighestTolerance = 9 * OneHundredth;
constexpr TPercent PercentScale = 1000;

qint64 Hundredths(TMoney amount)
{
    return RoundDiv(amount, OneHundredth);
}

} // namespace

TMoney VatOfNet(TMoney net, TPercent percent)
{
    if (percent <= 0)
        return 0;
    return RoundDiv(Wide(Hundredths(net)) * percent, PercentScale) * OneHundredth;
}

TMoney VatTolerance(TMoney net)
{
    return std::min(std::abs(RoundDiv(Wide(Hundredths(net)) * 5, PercentScale)) * OneHundredth, HighestTolerance);
}

bool IsChargedVatValid(TMoney net, TPercent percent, TMoney payVat)
{
    if (percent <= 0)
        return payVat == 0;
    return std::abs(payVat - VatOfNet(net, percent)) <= VatTolerance(net);
}

bool IsDeductibleVatValid(TMoney payVat, TMoney backVat)
{
    return payVat > 0 ? backVat <= payVat : backVat >= payVat;
}

TMoney DeductibleVat(TMoney payVat, qint64 share)
{
    return RoundDiv(Wide(Hundredths(payVat)) * share, WholeShare) * OneHundredth;
}

qint64 DeductibleShare(TMoney payVat, TMoney backVat)
{
    if (payVat == 0)
        return WholeShare;
    return std::clamp<qint64>(RoundDiv(Wide(Hundredths(backVat)) * WholeShare, Hundredths(payVat)), 0, WholeShare);
}
