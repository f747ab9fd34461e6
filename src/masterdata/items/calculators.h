// The calculators that take a quantity in any unit of an item, or a price per any unit in a foreign currency.
#pragma once

#include "core/types.h"

#include <optional>

class TFixedFloatEdit;

// All quantities are in the base unit.
struct RecountOptions {
    TId ItemId = 0;
    TQuantity Value = 0;
    TQuantity Min = 0;
    TQuantity Max = 999'999'999;
};

struct RepriceOptions {
    TId ItemId = 0;   // 0 converts a plain value
    TMoney Value = 0; // in the base currency, per base unit
    TMoney Min = 0;   // the limits are those of the price as typed
    TMoney Max = 9'999'999'999;
    TId ValutId = 0; // the currency in which the user types
    TRate Rate = RateScale;
};

std::optional<TQuantity> ExecuteRecount(const RecountOptions& options);
// For the button of a quantity edit: replaces its value, within its limits. Does nothing without an item.
void ExecuteRecount(TFixedFloatEdit& edit, TId itemId);
// Gives the price in the base currency, per base unit.
std::optional<TMoney> ExecuteReprice(const RepriceOptions& options);
