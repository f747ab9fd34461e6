// The rules of invoice lines: their amounts, how document rows merge into them, and what a correction writes.
//
// A line is a pair: as it was before an invoice or correction, and as it is to be after it. For a first invoice the
// earlier side is empty, so that issuing and correcting are one and the same computation.
#pragma once

#include "data/items/item_sql.h"

#include <vector>

// What an invoice line may be for.
inline constexpr TIndexKinds SoldIndexKinds =
    TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::Tool) | TIndexKind::OwnService;

struct InvoiceTerms {
    TMoney Price = 0; // net, before the discount, in the base currency
    TPercent Discount = 0;
    TId VatId = 0;
    TPercent VatPercent = 0;
    QString VatCode;
    QString AltName; // printed in place of the item's name

    // Rows of one item on the same terms make one line.
    bool operator==(const InvoiceTerms& other) const;
};

struct InvoiceSide {
    InvoiceTerms Terms;
    TQuantity Count = 0;
    TMoney Value = 0; // what the goods cost the firm
    TMoney Gross = 0;
};

struct TInvoiceData {
    ItemLabel Item; // a text line has the id 0, -1, -2 ... and its text as the name
    InvoiceSide Was;
    InvoiceSide ToBe;
    TMoney MinimumPrice = 0;

    bool IsTextLine() const { return Item.Id <= 0; }
    bool IsChanged() const { return Was.Count != ToBe.Count || Was.Terms != ToBe.Terms; }
    const QString& NameOn(const InvoiceSide& side) const;
};

using TInvoiceList = std::vector<TInvoiceData>;

// A row of a WZ or SU with its sale terms.
struct SourceLine {
    TId FlowId = 0;
    TId DocumentId = 0;
    ItemLabel Item;
    InvoiceTerms Terms;
    TQuantity Count = 0; // what the customer has kept
    TMoney StockPrice = 0;
    TMoney MinimumPrice = 0;
    bool InCurrency = false; // the order holds the price in the invoice's currency
    QString DocumentNumber;
};

using SourceLines = std::vector<SourceLine>;

// A row of `invoicecontent`.
struct InvoiceRow {
    TId ItemId = 0;
    InvoiceSide Side;
};

// All are whole hundredths.
struct LineAmounts {
    TMoney Net = 0;
    TMoney Vat = 0;
    TMoney Gross = 0;

    LineAmounts& operator+=(const LineAmounts& other);
    LineAmounts& operator-=(const LineAmounts& other);
    bool operator==(const LineAmounts&) const = default;
};

// An invoice adds VAT to the net amount; a retail receipt takes it out of the gross one.
enum class TPricing { FromNet, FromGross };

TPricing PricingOf(TInvoiceType type);

// After the discount, rounded to hundredths.
TMoney NetUnitPrice(const InvoiceTerms& terms);
TMoney GrossUnitPrice(const InvoiceTerms& terms);
// VAT is computed for each line, never for a rate's total.
LineAmounts ComputeLineAmounts(const InvoiceTerms& terms, TQuantity count, TPricing pricing);

// An order's price in a currency as whole hundredths of the base currency.
TMoney OrderPriceInBase(TMoney price, TRate rate);
// The way back: whole hundredths, unless only a finer price converts to the same base price again.
TMoney OrderPriceInCurrency(TMoney basePrice, TRate rate);

// The lines that bring an invoice from its `current` state (empty for a new one) to what its documents now show.
// Current lines keep their places.
TInvoiceList BuildInvoiceLines(const TInvoiceList& current, const SourceLines& sources, TPricing pricing);

// The rows to store for these lines: a changed quantity is one row, changed terms are a reversal and a new row.
std::vector<InvoiceRow> DifferenceRows(const TInvoiceList& lines);
// The reverse: the lines of the invoice or correction that stored these rows over the `current` state. Items get their
// ids only.
TInvoiceList ApplyInvoiceRows(const TInvoiceList& current, const std::vector<InvoiceRow>& rows);
