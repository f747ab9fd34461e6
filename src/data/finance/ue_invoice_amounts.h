// The amounts of a line of a WNT invoice, the one computation that its editor, line dialog, list, printout and
// Intrastat lines share. Each step rounds to the grosz, half away from zero, as the invoice is printed.
#pragma once

#include "core/types.h"

#include <vector>

struct UeLineAmounts {
    TMoney NetInCurrency = 0; // ten-thousandths, whole hundredths
    TMoney Net = 0;           // in the base currency
    TMoney Vat = 0;
    TMoney Gross = 0;

    UeLineAmounts& operator+=(const UeLineAmounts& other);
};

UeLineAmounts UeLineAmountsOf(TQuantity count, TMoney price, TRate rate, TPercent percent);

struct UeLineFigures {
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Percent = 0;
};

// The sum of the lines' rounded amounts.
UeLineAmounts UeInvoiceTotals(const std::vector<UeLineFigures>& lines, TRate rate);
