// What the invoice windows work out about a line: its amounts in a foreign currency and the warnings about its price.
#pragma once

#include "data/sales/invoice_lines.h"

#include <optional>

// An invoice converts the unit price after the discount, into whole hundredths.
TMoney NetUnitPriceInCurrency(const InvoiceTerms& terms, TRate rate);
LineAmounts AmountsInCurrency(const InvoiceSide& side, TRate rate);
// A correction converts the price before the discount, and keeps its four decimals.
InvoiceTerms TermsInCurrency(InvoiceTerms terms, TRate rate);
// The net unit price that comes to the gross one after the discount and with VAT; none under a full discount.
std::optional<TMoney> NetPriceOfGross(TMoney grossUnitPrice, TPercent discount, TPercent vatPercent);

struct PriceWarnings {
    bool NoPrice = false;
    bool BelowMinimum = false;
    bool BelowCost = false; // compared in whole hundredths
};

// These are about the later side of the line.
PriceWarnings WarningsOf(const TInvoiceData& line);
// Below the minimum price, or below the cost by however little.
bool IsUnderpriced(const TInvoiceData& line);
