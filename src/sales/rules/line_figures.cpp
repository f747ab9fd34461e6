#include "sales/rules/line_figures.h"

#include "core/currency.h"
#include "core/numbers.h"

TMoney NetUnitPriceInCurrency(const InvoiceTerms& terms, TRate rate)
{
    return MulDiv(NetUnitPrice(terms) / Hundredth, RateScale, rate) * Hundredth;
}

LineAmounts AmountsInCurrency(const InvoiceSide& side, TRate rate)
{
    const InvoiceTerms converted{.Price = NetUnitPriceInCurrency(side.Terms, rate),
                                 .VatPercent = side.Terms.VatPercent};
    return ComputeLineAmounts(converted, side.Count, TPricing::FromNet);
}

InvoiceTerms TermsInCurrency(InvoiceTerms terms, TRate rate)
{
    terms.Price = PriceInCurrency(terms.Price, rate);
    return terms;
}

std::optional<TMoney> NetPriceOfGross(TMoney grossUnitPrice, TPercent discount, TPercent vatPercent)
{
    const qint64 factor = (HundredPercent + vatPercent) * (HundredPercent - discount);
    if (factor == 0)
        return std::nullopt;
    return MulDiv(grossUnitPrice, HundredPercent * HundredPercent, factor);
}

PriceWarnings WarningsOf(const TInvoiceData& line)
{
    const InvoiceSide& side = line.ToBe;
    const TMoney price = NetUnitPrice(side.Terms);
    return {.NoPrice = side.Terms.Price <= 0,
            .BelowMinimum = price < line.MinimumPrice,
            .BelowCost = price < MulDiv(side.Value, QuantityScale / Hundredth, side.Count) * Hundredth};
}

bool IsUnderpriced(const TInvoiceData& line)
{
    const InvoiceSide& side = line.ToBe;
    return NetUnitPrice(side.Terms) < std::max(line.MinimumPrice, MulDiv(side.Value, QuantityScale, side.Count));
}
