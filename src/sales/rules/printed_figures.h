// How each printout works out a line from what is stored in the base currency, and its totals by VAT rate.
//
// The formulas differ in where they round. A reprint must match the first print, so each printout keeps its own.
#pragma once

#include "data/dictionaries/vat_rates.h"
#include "data/sales/invoice_lines.h"

struct PrintedFigures {
    TMoney UnitPrice = 0; // after the discount
    LineAmounts Amounts;
};

using LineFormula = PrintedFigures (*)(const InvoiceSide& side, TRate rate);

// The net amount as computed, the gross one as stored. Base currency only.
PrintedFigures DomesticFigures(const InvoiceSide& side, TRate);
// From the gross unit price. Base currency only.
PrintedFigures ReceiptFigures(const InvoiceSide& side, TRate);
// The price is converted and rounded, and then discounted.
PrintedFigures ConvertThenDiscount(const InvoiceSide& side, TRate rate);
// The price is discounted and rounded, and then converted.
PrintedFigures DiscountThenConvert(const InvoiceSide& side, TRate rate);
// Both in one step.
PrintedFigures ExportFigures(const InvoiceSide& side, TRate rate);
// A freely typed line: its price and its gross amount are converted apart, and VAT is what lies between.
PrintedFigures FreeFigures(const InvoiceSide& side, TRate rate);

// In whole hundredths.
TMoney AmountInCurrency(TMoney amount, TRate rate);
// "4,25": without trailing zeros.
QString ShortestRateText(TRate rate);
// "sto cztery PLN 37/100"
QString AmountInWordsPl(TMoney amount, const QString& valutCode);
QString AmountInWordsEn(TMoney amount, const QString& valutCode);

class VatSummary {
public:
    // The rates give the order of the summary; their sums start at 0.
    explicit VatSummary(TVatList rates) : m_rates(std::move(rates)) {}

    void Add(TId vatId, const LineAmounts& amounts);
    void Subtract(TId vatId, const LineAmounts& amounts);

    const LineAmounts& Total() const { return m_total; }
    // Those whose sums are not 0.
    TVatList UsedRates() const;

private:
    TVatList m_rates;
    LineAmounts m_total;
};
