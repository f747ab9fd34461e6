#include "data/finance/ue_invoice_amounts.h"

#include "core/numbers.h"

UeLineAmounts& UeLineAmounts::operator+=(const UeLineAmounts& other)
{
    NetInCurrency += other.NetInCurrency;
    Net += other.Net;
    Vat += other.Vat;
    Gross += other.Gross;
    return *this;
}

UeLineAmounts UeLineAmountsOf(TQuantity count, TMoney price, TRate rate, TPercent percent)
{
    // In hundredths: the net in the currency, converted, then its tax.
    const qint64 netInCurrency = RoundDiv(Wide(count) * price, QuantityScale * Hundredth);
    const qint64 net = RoundDiv(Wide(netInCurrency) * rate, RateScale);
    const qint64 vat = RoundDiv(Wide(net) * percent, HundredPercent);
    return {.NetInCurrency = netInCurrency * Hundredth,
            .Net = net * Hundredth,
            .Vat = vat * Hundredth,
            .Gross = (net + vat) * Hundredth};
}

UeLineAmounts UeInvoiceTotals(const std::vector<UeLineFigures>& lines, TRate rate)
{
    UeLineAmounts totals;
    for (const UeLineFigures& line : lines)
        totals += UeLineAmountsOf(line.Count, line.Price, rate, line.Percent);
    return totals;
}
