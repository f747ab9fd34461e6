#include "data/finance/purchase_line_vat.h"

#include <gtest/gtest.h>

namespace {

constexpr TMoney Zl(double amount)
{
    return TMoney(amount * 10'000 + (amount < 0 ? -0.5 : 0.5));
}

} // namespace

TEST(PurchaseLineVat, TheChargedVatMayStrayByHalfAPercentOfTheNetButNeverByMoreThanNineGrosze)
{
    struct Case {
        double Net;
        TPercent Percent;
        double Charged;
        bool Valid;
    };
    for (const auto& [net, percent, charged, valid] : {
             Case{10.00, 230, 2.30, true},
             {10.00, 230, 2.35, true},
             {10.00, 230, 2.36, false},
             {1000.00, 230, 230.09, true},
             {1000.00, 230, 230.10, false},
             {-1000.00, 230, -230.09, true},
             {-1000.00, 230, -230.10, false},
             {50.00, 0, 0.00, true},
             {50.00, 0, 0.01, false},
         })
        EXPECT_EQ(IsChargedVatValid(Zl(net), percent, Zl(charged)), valid) << net << " " << charged;
}

TEST(PurchaseLineVat, TheRateAndTheShareRoundHalfAwayFromZero)
{
    EXPECT_EQ(VatOfNet(Zl(1234.56), 230), Zl(283.95));
    EXPECT_EQ(VatOfNet(Zl(100.10), 80), Zl(8.01));
    EXPECT_EQ(VatOfNet(Zl(-100.10), 80), Zl(-8.01));
    EXPECT_EQ(VatOfNet(Zl(100.00), 0), 0);
    EXPECT_EQ(DeductibleVat(Zl(8.01), 5'000), Zl(4.01));
    EXPECT_EQ(DeductibleVat(Zl(-2.30), 5'000), Zl(-1.15));
    EXPECT_EQ(DeductibleShare(Zl(2.30), Zl(0.77)), 3'348);
    EXPECT_EQ(DeductibleShare(0, 0), WholeShare);
    EXPECT_EQ(DeductibleShare(Zl(2.30), Zl(5.00)), WholeShare);
}

TEST(PurchaseLineVat, TheDeductiblePartGoesNoFurtherThanTheChargedVat)
{
    EXPECT_TRUE(IsDeductibleVatValid(Zl(2.30), Zl(1.15)));
    EXPECT_FALSE(IsDeductibleVatValid(Zl(2.30), Zl(2.31)));
    EXPECT_TRUE(IsDeductibleVatValid(Zl(-2.30), Zl(-1.15)));
    EXPECT_FALSE(IsDeductibleVatValid(Zl(-2.30), Zl(-3.00)));
}
