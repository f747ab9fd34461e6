#include "data/finance/settlement.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Sales = TSettledInvoice::Sales;
constexpr auto Purchase = TSettledInvoice::Purchase;

TPaymentData Stored(TId id, TSettledInvoice which, TId invoiceId, TMoney value)
{
    const SettlementSide side{.Which = which, .InvoiceId = invoiceId, .Value = value};
    return {id, side, side};
}

} // namespace

TEST(Settlement, TheSettledSumCountsSalesAgainstPurchasesAndMustFitTheValue)
{
    const TPaymentList lines = {NewSettlement(Sales, 1, 600'000), NewSettlement(Purchase, 2, 100'000)};
    EXPECT_EQ(SettledSum(TPaymentKind::CashIn, lines), 500'000);
    EXPECT_EQ(SettledSum(TPaymentKind::CashOut, lines), -500'000);

    struct Case {
        TPaymentKind Kind;
        TMoney Settled;
        TMoney Value;
        bool Valid;
    };
    for (const auto& [kind, settled, value, valid] : std::vector<Case>{
             {TPaymentKind::CashIn, 0, 0, true},                  // an empty payment of nothing
             {TPaymentKind::CashIn, 1'000'000, 1'000'000, true},  // settled in full
             {TPaymentKind::CashIn, 400'000, 1'000'000, true},    // partly
             {TPaymentKind::CashIn, 1'000'100, 1'000'000, false}, // more than it brought
             {TPaymentKind::CashOut, -100, 1'000'000, false},     // only sales on an outflow
             {TPaymentKind::Unnumbered, 0, 0, true},              // an offset that balances
             {TPaymentKind::Unnumbered, 200'000, 0, false},       // 100,00 against 80,00
         })
        EXPECT_EQ(IsSettledSumValid(kind, settled, value), valid) << int(kind) << ' ' << settled << ' ' << value;
}

TEST(Settlement, ANewLineProposesWhatBothTheRemainderAndTheInvoiceAllow)
{
    struct Case {
        bool Offset;
        TMoney Remainder;
        TMoney Due;
        TMoney Proposed;
    };
    for (const auto& [offset, remainder, due, proposed] : std::vector<Case>{
             {false, 10'000'000, 6'000'000, 6'000'000},
             {false, 10'000'000, 15'000'000, 10'000'000},
             {false, 0, 6'000'000, 6'000'000}, // a settled payment proposes what is due
             {false, -2'000'000, -3'000'000, -2'000'000},
             {false, 10'000'000, -2'000'000, -2'000'000}, // a correction due back
             {true, 0, 3'000'000, 3'000'000},
             {true, 1'000'000, 3'000'000, 1'000'000},
             {true, -1'000'000, -3'000'000, -1'000'000},
             {true, 1'000'000, -3'000'000, -3'000'000},
         })
        EXPECT_EQ(ProposeSettlement(offset, remainder, due), proposed) << offset << ' ' << remainder << ' ' << due;
}

TEST(Settlement, ALineSettlesNeitherMoreThanIsDueNorWithAnotherSign)
{
    EXPECT_TRUE(IsSettlementValueValid(6'000'000, 6'000'000));
    EXPECT_FALSE(IsSettlementValueValid(6'000'100, 6'000'000));
    EXPECT_FALSE(IsSettlementValueValid(0, 6'000'000));
    EXPECT_FALSE(IsSettlementValueValid(0, 0));
    EXPECT_TRUE(IsSettlementValueValid(-2'000'000, -2'000'000));
    EXPECT_TRUE(IsSettlementValueValid(-100, -2'000'000));
    EXPECT_FALSE(IsSettlementValueValid(0, -2'000'000));
    EXPECT_FALSE(IsSettlementValueValid(100, -2'000'000));

    EXPECT_TRUE(IsForeignRegister(ModeOfKind(TPaymentKind::CashIn), Purchase, 100));
    EXPECT_FALSE(IsForeignRegister(ModeOfKind(TPaymentKind::CashIn), Purchase, -100));
    EXPECT_FALSE(IsForeignRegister(ModeOfKind(TPaymentKind::CashOut), Purchase, 100));
    EXPECT_FALSE(IsForeignRegister(ModeOfKind(TPaymentKind::Unnumbered), Sales, 100));
}

TEST(Settlement, WhatIsDueForALineGivesBackItsStoredAmountAndTakesOffTheOtherLines)
{
    // The invoice comes to 1 000,00; the database records 700,00 paid, 400,00 of it by this payment's stored line.
    const InvoicePaymentState state{.Value = 10'000'000, .Paid = 7'000'000};
    TPaymentList lines = {Stored(5, Sales, 1, 4'000'000), NewSettlement(Sales, 1, 1'000'000),
                          NewSettlement(Purchase, 1, 2'000'000)};
    EXPECT_EQ(DueForLine(state, lines, 0, Sales, 1), 3'000'000 + 4'000'000 - 1'000'000);
    EXPECT_EQ(DueForLine(state, lines, 1, Sales, 1), 3'000'000 + 4'000'000 - 4'000'000);
    EXPECT_EQ(DueForLine(state, lines, -1, Sales, 1), 3'000'000 + 4'000'000 - 4'000'000 - 1'000'000);

    // A deleted stored line frees its amount for the others.
    lines[0].ToBe.Value = 0;
    EXPECT_EQ(DueForLine(state, lines, -1, Sales, 1), 3'000'000 + 4'000'000 - 1'000'000);

    // The list's "Pozostało": value + stored − paid − edited.
    TPaymentData line = Stored(5, Sales, 1, 4'000'000);
    line.ToBe.InvoiceValue = 10'000'000;
    line.ToBe.Paid = 7'000'000;
    line.ToBe.Value = 5'000'000;
    EXPECT_EQ(RemainingAfterLine(line), 2'000'000);
}
