// Converting a figure between the base currency and another one, at a rate in millionths (RateScale is 1).
#pragma once

#include "core/types.h"

// Both keep the scale of the figure that they convert, and round once, half away from zero, as MulDiv does: a price in
// ten-thousandths stays in ten-thousandths. A figure that a printout shows to the grosz rounds to hundredths
// afterwards.
TMoney PriceInBase(TMoney priceInCurrency, TRate rate); // × rate
TMoney PriceInCurrency(TMoney priceInBase, TRate rate); // ÷ rate
