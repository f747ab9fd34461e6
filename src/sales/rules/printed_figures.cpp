#include "sales/rules/printed_figures.h"

#include "core/currency.h"
#include "core/number_words.h"
#include "core/numbers.h"
#include "sales/rules/line_figures.h"

namespace {

PrintedFigures AtNetPrice(const InvoiceSide& side, TMoney unitPrice)
{
    const InvoiceTerms terms{.Price = unitPrice, .VatPercent = side.Terms.VatPercent};
    return {unitPrice, ComputeLineAmounts(terms, side.Count, TPricing::FromNet)};
}

QString InWords(QString (*wholeInWords)(qint64), TMoney amount, const QString& valutCode)
{
    const qint64 hundredths = RoundDiv(amount, Hundredth);
    return wholeInWords(hundredths / 100) + valutCode + ' ' + QString::number(hundredths % 100) + "/100";
}

} // namespace

PrintedFigures DomesticFigures(const InvoiceSide& side, TRate)
{
    const TMoney net = ComputeLineAmounts(side.Terms, side.Count, TPricing::FromNet).Net;
    return {NetUnitPrice(side.Terms), {net, side.Gross - net, side.Gross}};
}

PrintedFigures ReceiptFigures(const InvoiceSide& side, TRate)
{
    return {GrossUnitPrice(side.Terms), ComputeLineAmounts(side.Terms, side.Count, TPricing::FromGross)};
}

PrintedFigures ConvertThenDiscount(const InvoiceSide& side, TRate rate)
{
    const InvoiceTerms converted{.Price = AmountInCurrency(side.Terms.Price, rate), .Discount = side.Terms.Discount};
    return AtNetPrice(side, NetUnitPrice(converted));
}

PrintedFigures DiscountThenConvert(const InvoiceSide& side, TRate rate)
{
    return AtNetPrice(side, NetUnitPriceInCurrency(side.Terms, rate));
}

PrintedFigures ExportFigures(const InvoiceSide& side, TRate rate)
{
    const Wide discounted = Wide(side.Terms.Price) * (HundredPercent - side.Terms.Discount) * RateScale;
    return AtNetPrice(side, RoundDiv(discounted, Wide(rate) * HundredPercent * Hundredth) * Hundredth);
}

PrintedFigures FreeFigures(const InvoiceSide& side, TRate rate)
{
    const TMoney price = PriceInCurrency(side.Terms.Price, rate);
    const TMoney gross = PriceInCurrency(side.Gross, rate);
    const TMoney net = MulDiv(side.Count, price, QuantityScale * Hundredth) * Hundredth;
    return {price, {net, gross - net, gross}};
}

TMoney AmountInCurrency(TMoney amount, TRate rate)
{
    return MulDiv(amount, RateScale / Hundredth, rate) * Hundredth;
}

QString ShortestRateText(TRate rate)
{
    QString text = FormatDecimal6(rate).remove(ThousandsSeparator);
    while (text.endsWith('0'))
        text.chop(1);
    return text.endsWith(',') ? text.chopped(1) : text;
}

QString AmountInWordsPl(TMoney amount, const QString& valutCode)
{
    return InWords(NumberToWordsPl, amount, valutCode);
}

QString AmountInWordsEn(TMoney amount, const QString& valutCode)
{
    return InWords(NumberToWordsEn, amount, valutCode);
}

void VatSummary::Add(TId vatId, const LineAmounts& amounts)
{
    m_total += amounts;
    if (const auto rate = std::ranges::find(m_rates, vatId, &TVatData::Id); rate != m_rates.end()) {
        rate->Net += amounts.Net;
        rate->Vat += amounts.Vat;
        rate->Gross += amounts.Gross;
    }
}

void VatSummary::Subtract(TId vatId, const LineAmounts& amounts)
{
    Add(vatId, {-amounts.Net, -amounts.Vat, -amounts.Gross});
}

TVatList VatSummary::UsedRates() const
{
    TVatList used = m_rates;
    std::erase_if(used, [](const TVatData& rate) { return rate.Net == 0 && rate.Gross == 0; });
    return used;
}
