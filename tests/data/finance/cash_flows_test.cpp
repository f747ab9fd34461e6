#include "core/dates.h"
#include "data/finance/cash_flows.h"

#include <gtest/gtest.h>

TEST(CashFlows, WhatIsLeftToSettleDependsOnTheKind)
{
    struct Case {
        TPaymentKind Kind;
        TMoney Value, Sales, Purchases, Unsettled;
    } cases[] = {
        {TPaymentKind::CashIn, 1'000'000, 600'000, 100'000, 500'000},
        {TPaymentKind::CashOut, 1'000'000, 600'000, 100'000, 1'500'000},
        {TPaymentKind::CashOut, 1'000'000, 0, 1'000'000, 0},
        {TPaymentKind::Unnumbered, 0, 1'000'000, 1'000'000, 0},
        {TPaymentKind::Unnumbered, 0, 1'000'000, 800'000, 200'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            UnsettledPart({.Kind = c.Kind, .Value = c.Value, .SettledSales = c.Sales, .SettledPurchases = c.Purchases}),
            c.Unsettled)
            << int(c.Kind) << ' ' << c.Value;
    }
}

TEST(CashFlows, TheRunningBalanceMayGoBelowZeroAndOffsetsLeaveIt)
{
    CashTotals totals{.Balance = 1'000'000};
    totals.Add(TPaymentKind::CashOut, 1'500'000);
    EXPECT_EQ(totals.Balance, -500'000);
    totals.Add(TPaymentKind::Unnumbered, 0);
    totals.Add(TPaymentKind::CashIn, 200'000);
    EXPECT_EQ(totals.Balance, -300'000);
    EXPECT_EQ(totals.Income, 200'000);
    EXPECT_EQ(totals.Outcome, 1'500'000);
}

TEST(CashFlows, AReportBeginsTheDayAfterTheLastOneOrOnTheFirstPayment)
{
    struct Case {
        TDay FirstPayment, LastEnd, Begin;
    } cases[] = {
        {ToDay(2025, 3, 2), ToDay(2025, 2, 28), ToDay(2025, 3, 1)},
        {ToDay(2025, 3, 2), ToDay(2025, 2, 25), ToDay(2025, 2, 26)},
        {ToDay(2025, 3, 6), 0, ToDay(2025, 3, 6)},
        {ToDay(2025, 3, 1), ToDay(2025, 2, 28), ToDay(2025, 3, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CashReportBegin(c.FirstPayment, c.LastEnd), c.Begin) << FormatDate(c.Begin).toStdString();
}
