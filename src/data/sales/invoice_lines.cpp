#include "data/sales/invoice_lines.h"

#include "core/currency.h"
#include "core/numbers.h"

#include <unordered_map>

namespace {

TMoney Hundredths(Wide value, Wide divisor)
{
    return RoundDiv(value, divisor * Hundredth) * Hundredth;
}

void Add(InvoiceSide& side, const InvoiceSide& more)
{
    side.Count += more.Count;
    side.Value += more.Value;
    side.Gross += more.Gross;
}

InvoiceSide Reversed(InvoiceSide side)
{
    return {std::move(side.Terms), -side.Count, -side.Value, -side.Gross};
}

// Adds quantities to the later side of an invoice's lines.
class LineMerger {
public:
    explicit LineMerger(TInvoiceList current) : m_lines(std::move(current))
    {
        for (size_t index = 0; index < m_lines.size(); ++index) {
            m_lines[index].Was = m_lines[index].ToBe;
            m_linesOfItem[m_lines[index].Item.Id].push_back(index);
        }
    }

    // Additions on the terms that a line already had go first, so that new terms take over only a line that nothing is
    // left on.
    void Merge(const TInvoiceList& additions)
    {
        std::vector<const TInvoiceData*> onNewTerms;
        for (const TInvoiceData& addition : additions) {
            if (TInvoiceData* line = Find(addition, [&](auto& at) { return at.Was.Terms == addition.ToBe.Terms; }))
                Add(line->ToBe, addition.ToBe);
            else
                onNewTerms.push_back(&addition);
        }
        for (const TInvoiceData* addition : onNewTerms) {
            InvoiceSide& side = LineForNewTerms(*addition).ToBe;
            side.Terms = addition->ToBe.Terms;
            Add(side, addition->ToBe);
        }
    }

    TInvoiceList& Lines() { return m_lines; }

private:
    template <class Predicate>
    TInvoiceData* Find(const TInvoiceData& addition, Predicate matches)
    {
        for (const size_t index : m_linesOfItem[addition.Item.Id]) {
            if (matches(m_lines[index]))
                return &m_lines[index];
        }
        return nullptr;
    }

    TInvoiceData& LineForNewTerms(const TInvoiceData& addition)
    {
        if (TInvoiceData* line = Find(addition, [&](auto& at) { return at.ToBe.Terms == addition.ToBe.Terms; }))
            return *line;
        if (TInvoiceData* line = Find(addition, [](auto& at) { return at.ToBe.Count == 0; }))
            return *line;
        m_linesOfItem[addition.Item.Id].push_back(m_lines.size());
        return m_lines.emplace_back(TInvoiceData{.Item = addition.Item, .MinimumPrice = addition.MinimumPrice});
    }

    TInvoiceList m_lines;
    std::unordered_map<TId, std::vector<size_t>> m_linesOfItem;
};

} // namespace

bool InvoiceTerms::operator==(const InvoiceTerms& other) const
{
    return Price == other.Price && Discount == other.Discount && VatId == other.VatId && AltName == other.AltName;
}

const QString& TInvoiceData::NameOn(const InvoiceSide& side) const
{
    return side.Terms.AltName.isEmpty() ? Item.Name : side.Terms.AltName;
}

LineAmounts& LineAmounts::operator+=(const LineAmounts& other)
{
    return *this = {Net + other.Net, Vat + other.Vat, Gross + other.Gross};
}

LineAmounts& LineAmounts::operator-=(const LineAmounts& other)
{
    return *this = {Net - other.Net, Vat - other.Vat, Gross - other.Gross};
}

TPricing PricingOf(TInvoiceType type)
{
    return type == TInvoiceType::PA ? TPricing::FromGross : TPricing::FromNet;
}

TMoney NetUnitPrice(const InvoiceTerms& terms)
{
    return Hundredths(Wide(terms.Price) * (HundredPercent - terms.Discount), HundredPercent);
}

TMoney GrossUnitPrice(const InvoiceTerms& terms)
{
    return Hundredths(Wide(terms.Price) * (HundredPercent - terms.Discount) * (HundredPercent + terms.VatPercent),
                      HundredPercent * HundredPercent);
}

LineAmounts ComputeLineAmounts(const InvoiceTerms& terms, TQuantity count, TPricing pricing)
{
    if (pricing == TPricing::FromGross) {
        const TMoney gross = Hundredths(Wide(GrossUnitPrice(terms)) * count, QuantityScale);
        const TMoney vat = Hundredths(Wide(gross) * terms.VatPercent, HundredPercent + terms.VatPercent);
        return {gross - vat, vat, gross};
    }
    const TMoney net = Hundredths(Wide(NetUnitPrice(terms)) * count, QuantityScale);
    const TMoney vat = Hundredths(Wide(net) * terms.VatPercent, HundredPercent);
    return {net, vat, net + vat};
}

TMoney OrderPriceInBase(TMoney price, TRate rate)
{
    return Hundredths(Wide(price) * rate, RateScale);
}

TMoney OrderPriceInCurrency(TMoney basePrice, TRate rate)
{
    const TMoney rounded = Hundredths(Wide(basePrice) * RateScale, rate);
    return OrderPriceInBase(rounded, rate) == basePrice ? rounded : PriceInCurrency(basePrice, rate);
}

TInvoiceList BuildInvoiceLines(const TInvoiceList& current, const SourceLines& sources, TPricing pricing)
{
    LineMerger merger(current);
    for (TInvoiceData& line : merger.Lines())
        line.ToBe = {.Terms = line.Was.Terms};

    TInvoiceList additions;
    for (const SourceLine& source : sources) {
        additions.push_back({
            .Item = source.Item,
            .ToBe = {source.Terms, source.Count, MulDiv(source.Count, source.StockPrice, QuantityScale)},
            .MinimumPrice = source.MinimumPrice,
        });
    }
    merger.Merge(additions);

    for (TInvoiceData& line : merger.Lines())
        line.ToBe.Gross = ComputeLineAmounts(line.ToBe.Terms, line.ToBe.Count, pricing).Gross;
    return std::move(merger.Lines());
}

std::vector<InvoiceRow> DifferenceRows(const TInvoiceList& lines)
{
    std::vector<InvoiceRow> rows;
    for (const TInvoiceData& line : lines) {
        InvoiceRow first{line.Item.Id, Reversed(line.Was)};
        if (line.Was.Terms == line.ToBe.Terms) {
            Add(first.Side, line.ToBe);
            rows.push_back(first);
        } else {
            rows.insert(rows.end(), {first, {line.Item.Id, line.ToBe}});
        }
    }
    std::erase_if(rows, [](const InvoiceRow& row) { return row.Side.Count == 0; });
    return rows;
}

TInvoiceList ApplyInvoiceRows(const TInvoiceList& current, const std::vector<InvoiceRow>& rows)
{
    TInvoiceList additions;
    for (const InvoiceRow& row : rows)
        additions.push_back({.Item = {.Id = row.ItemId}, .ToBe = row.Side});
    LineMerger merger(current);
    merger.Merge(additions);
    return std::move(merger.Lines());
}
