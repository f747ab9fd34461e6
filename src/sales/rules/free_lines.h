// The freely typed lines of prepaid and pro forma invoices: an item at a net price, or a text with a gross amount.
#pragma once

#include "data/sales/invoices.h"

// Of one line as it is typed. All results are whole hundredths.
TMoney GrossOfItemLine(TQuantity count, TMoney price, TPercent vatPercent);
TMoney NetOfTextLine(TMoney gross, TPercent vatPercent);

// As a window shows a line that is stored in the base currency: VAT on an item's net amount, the gross as stored.
LineAmounts ShownAmountsOf(const TInvoiceData& line);

// The price and the gross amount multiplied by the rate, or divided by it.
InvoiceSide SideInBase(InvoiceSide side, TRate rate);
InvoiceSide SideInCurrency(InvoiceSide side, TRate rate);

// After a group change, which may bring a new amount: the price of an item, the gross of a text.
void RecomputeFreeLine(TInvoiceData& line, std::optional<TMoney> amount);

// What is still open on an order's line, in the invoice's currency, with the discount folded into the price.
InvoiceSide SideFromOrder(InvoiceTerms terms, TQuantity count, bool priceInCurrency, TRate rate);

// The id for one more text line.
TId NextTextLineId(const TInvoiceList& lines);
// Numbers the text lines 0, -1, -2 ... and gives their texts under those numbers.
TInvoiceStrings NumberTextLines(TInvoiceList& lines);
