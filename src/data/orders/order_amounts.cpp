#include "data/orders/order_amounts.h"

#include "core/numbers.h"

TMoney DiscountedOrderPrice(TMoney price, TPercent discount)
{
    return FloorHalfDiv(Wide(price) * (HundredPercent - discount), HundredPercent * Hundredth) * Hundredth;
}

OrderAmounts OrderLineAmounts(const OrderLineTerms& line)
{
    const qint64 unitHundredths = DiscountedOrderPrice(line.Price, line.Discount) / Hundredth;
    const qint64 netHundredths = FloorHalfDiv(Wide(line.Count) * unitHundredths, QuantityScale);
    const qint64 grossHundredths =
        FloorHalfDiv(Wide(netHundredths) * (HundredPercent + line.VatPercent), HundredPercent);
    return {.Net = netHundredths * Hundredth, .Gross = grossHundredths * Hundredth};
}

OrderAmounts ExOrderLineAmounts(TQuantity count, TMoney price, TPercent vatPercent)
{
    const qint64 netHundredths = FloorHalfDiv(Wide(count) * price, Wide(QuantityScale) * Hundredth);
    const qint64 grossHundredths = FloorHalfDiv(Wide(netHundredths) * (HundredPercent + vatPercent), HundredPercent);
    return {.Net = netHundredths * Hundredth, .Gross = grossHundredths * Hundredth};
}

OrderAmounts OrderTotal(const std::vector<OrderLineTerms>& lines)
{
    OrderAmounts total;
    for (const OrderLineTerms& line : lines) {
        const OrderAmounts amounts = OrderLineAmounts(line);
        total.Net += amounts.Net;
        total.Gross += amounts.Gross;
    }
    return total;
}

TMoney ExOrderNet(const std::vector<ExOrderLineTerms>& lines)
{
    TMoney net = 0;
    for (const ExOrderLineTerms& line : lines)
        net += ExOrderLineAmounts(line.Count, line.Price, 0).Net;
    return net;
}
