#include "data/orders/order_quantity.h"

#include <gtest/gtest.h>

namespace {

constexpr SupplierQuantityTerms MinTenPackFive{.MinValue = 10'000, .DivValue = 5'000};
constexpr Recount BoxOfTwelve{.Nominator = 12, .Denominator = 1};

TEST(OrderQuantity, MeetsTheLeastOrderAndWholePackagesUnlessSetAside)
{
    struct Case {
        TQuantity Count;
        SupplierQuantityTerms Terms;
        bool Ignore;
        bool Meets;
        TQuantity Fitted;
    };
    const Case cases[] = {
        {12'000, MinTenPackFive, false, false, 15'000},
        {15'000, MinTenPackFive, false, true, 15'000},
        {3'000, MinTenPackFive, false, false, 10'000},
        {22'000, MinTenPackFive, false, false, 25'000},
        {12'000, MinTenPackFive, true, true, 15'000},
        {0, MinTenPackFive, true, false, 10'000},
        // Without terms any positive thousandth will do.
        {1, {}, false, true, 1},
        // A package of 0 on a row made by hand asks for none, and divides nothing by zero.
        {7'500, {.MinValue = 0, .DivValue = 0}, false, true, 7'500},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(QuantityMeetsTerms(row.Count, row.Terms, row.Ignore), row.Meets) << row.Count;
        EXPECT_EQ(FitQuantityToTerms(row.Count, row.Terms), row.Fitted) << row.Count;
    }
}

TEST(OrderQuantity, ConvertsBetweenTheLineAndTheBaseUnitRoundingHalfAwayFromZero)
{
    EXPECT_EQ(LineToBase(2'000, BoxOfTwelve), 24'000);
    EXPECT_EQ(BaseToLine(24'000, BoxOfTwelve), 2'000);
    EXPECT_EQ(BaseToLine(30'000, BoxOfTwelve), 2'500);
    // One piece is 0,0833 of a box; 1 of 8 base thousandths is half of one: it goes up.
    EXPECT_EQ(BaseToLine(1'000, BoxOfTwelve), 83);
    EXPECT_EQ(BaseToLine(4, {.Nominator = 8, .Denominator = 1}), 1);
    // A conversion row left empty counts as 1 : 1.
    EXPECT_EQ(LineToBase(5'000, {.Nominator = 0, .Denominator = 0}), 5'000);
}

TEST(OrderQuantity, OrdersANeedInPurchaseUnitsRaisedToTheTerms)
{
    // 30 pieces in boxes of 12, at least 5 boxes in pairs: 2,5 boxes needed, 6 ordered; set aside, 2,5.
    const SupplierQuantityTerms terms{.MinValue = 5'000, .DivValue = 2'000};
    EXPECT_EQ(OrderedQuantity(30'000, BoxOfTwelve, terms, false), 6'000);
    EXPECT_EQ(OrderedQuantity(30'000, BoxOfTwelve, terms, true), 2'500);
    EXPECT_EQ(OrderedQuantity(22'000, {}, MinTenPackFive, false), 25'000);
}

TEST(OrderQuantity, ReservationsClaimOnlyWhatIsNotYetReceived)
{
    EXPECT_EQ(ReservableOnLine(100'000, 30'000, {}), 70'000);
    EXPECT_EQ(ReservableOnLine(20'000, 25'000, {}), 0);
    EXPECT_EQ(ReservableOnLine(2'000, 0, BoxOfTwelve), 24'000);
    EXPECT_EQ(ReservableOnLine(3'000, 1'000, BoxOfTwelve), 24'000);
}

} // namespace
