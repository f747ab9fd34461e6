// The net and gross values of order and offer lines, as their lists, lines windows and printouts show them.
#pragma once

#include "core/types.h"

#include <vector>

struct OrderLineTerms {
    TQuantity Count = 0;
    TMoney Price = 0; // as stored, in whichever currency the line is
    TPercent Discount = 0;
    TPercent VatPercent = 0; // of the line's own rate
};

struct OrderAmounts {
    TMoney Net = 0;
    TMoney Gross = 0;

    bool operator==(const OrderAmounts&) const = default;
};

// The discounted unit price, rounded to hundredths.
TMoney DiscountedOrderPrice(TMoney price, TPercent discount);

// Each rounded to hundredths as the server's floor(x + 0.5) is: the net from the discounted price, the gross from the
// net.
OrderAmounts OrderLineAmounts(const OrderLineTerms& line);
OrderAmounts OrderTotal(const std::vector<OrderLineTerms>& lines);

// A supplier order's line has no discount and is valued at its whole price, to ten-thousandths: the net rounded to
// hundredths, the gross from the net.
OrderAmounts ExOrderLineAmounts(TQuantity count, TMoney price, TPercent vatPercent);

// The net of a supplier order's or offer request's lines, each valued as above.
struct ExOrderLineTerms {
    TQuantity Count = 0;
    TMoney Price = 0;
};
TMoney ExOrderNet(const std::vector<ExOrderLineTerms>& lines);
