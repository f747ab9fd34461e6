#include "core/currency.h"

#include "core/numbers.h"

TMoney PriceInBase(TMoney priceInCurrency, TRate rate)
{
    return MulDiv(priceInCurrency, rate, RateScale);
}

TMoney PriceInCurrency(TMoney priceInBase, TRate rate)
{
    return MulDiv(priceInBase, RateScale, rate);
}
