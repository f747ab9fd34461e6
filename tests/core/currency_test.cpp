#include "core/currency.h"

#include "support/assertions.h"

TEST(Currency, ConvertsAtTheRateAndRoundsHalvesAwayFromZero)
{
    struct Case {
        TMoney Figure;
        TRate Rate;
        TMoney InBase;
        TMoney InCurrency;
    };
    // 10,49 EUR at 4,3217 is 45,334633 PLN; 45,3346 PLN at that rate is 10,489992 EUR.
    const Case cases[] = {
        {104'900, 4'321'700, 453'346, 24'273},
        {453'346, 4'321'700, 1'959'225, 104'900},
        {1, 500'000, 1, 2},    // half a ten-thousandth goes up
        {-1, 500'000, -1, -2}, // and a negative one down
        {1, 2'000'000, 2, 1},
        {-1, 2'000'000, -2, -1},
        {123'456, 1'000'000, 123'456, 123'456},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PriceInBase(c.Figure, c.Rate), c.InBase) << c.Figure << " at " << c.Rate;
        EXPECT_EQ(PriceInCurrency(c.Figure, c.Rate), c.InCurrency) << c.Figure << " at " << c.Rate;
    }
}
