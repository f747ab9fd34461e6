#include "sales/rules/free_lines.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "sales/rules/printed_figures.h"

namespace {

InvoiceSide Converted(InvoiceSide side, TMoney (*convert)(TMoney, TRate), TRate rate)
{
    side.Terms.Price = convert(side.Terms.Price, rate);
    side.Gross = convert(side.Gross, rate);
    return side;
}

} // namespace

TMoney GrossOfItemLine(TQuantity count, TMoney price, TPercent vatPercent)
{
    const TMoney net = MulDiv(count, price, QuantityScale);
    return RoundToHundredths(net + MulDiv(net, vatPercent, HundredPercent));
}

TMoney NetOfTextLine(TMoney gross, TPercent vatPercent)
{
    return MulDiv(gross, HundredPercent / Hundredth, HundredPercent + vatPercent) * Hundredth;
}

LineAmounts ShownAmountsOf(const TInvoiceData& line)
{
    LineAmounts amounts = FreeFigures(line.ToBe, RateScale).Amounts;
    if (!line.IsTextLine())
        amounts.Vat = MulDiv(amounts.Net, line.ToBe.Terms.VatPercent, HundredPercent);
    return amounts;
}

InvoiceSide SideInBase(InvoiceSide side, TRate rate)
{
    return Converted(std::move(side), PriceInBase, rate);
}

InvoiceSide SideInCurrency(InvoiceSide side, TRate rate)
{
    return Converted(std::move(side), PriceInCurrency, rate);
}

void RecomputeFreeLine(TInvoiceData& line, std::optional<TMoney> amount)
{
    InvoiceSide& side = line.ToBe;
    if (line.IsTextLine()) {
        side.Gross = amount.value_or(side.Gross);
        side.Terms.Price = NetOfTextLine(side.Gross, side.Terms.VatPercent);
        side.Count = side.Gross == 0 ? 0 : QuantityScale;
        return;
    }
    side.Terms.Price = amount.value_or(side.Terms.Price);
    const qint64 netHundredths = MulDiv(side.Count, side.Terms.Price, QuantityScale * Hundredth);
    side.Gross = MulDiv(netHundredths, HundredPercent + side.Terms.VatPercent, HundredPercent) * Hundredth;
}

InvoiceSide SideFromOrder(InvoiceTerms terms, TQuantity count, bool priceInCurrency, TRate rate)
{
    terms.Price = priceInCurrency ? NetUnitPrice(terms)
                                  : RoundDiv(Wide(terms.Price) * (HundredPercent - terms.Discount) * RateScale,
                                             Wide(rate) * HundredPercent);
    terms.Discount = 0;
    const qint64 grossHundredths = RoundDiv(Wide(terms.Price) * count * (HundredPercent + terms.VatPercent),
                                            QuantityScale * HundredPercent * Hundredth);
    return {.Terms = terms, .Count = count, .Gross = grossHundredths * Hundredth};
}

TId NextTextLineId(const TInvoiceList& lines)
{
    TId next = 0;
    for (const TInvoiceData& line : lines)
        next = std::min(next, line.Item.Id - 1);
    return next;
}

TInvoiceStrings NumberTextLines(TInvoiceList& lines)
{
    TInvoiceStrings texts;
    for (TInvoiceData& line : lines) {
        if (!line.IsTextLine())
            continue;
        const int number = -static_cast<int>(texts.size());
        line.Item.Id = number;
        texts[number] = line.Item.Name;
    }
    return texts;
}
