#include "core/dates.h"
#include "data/finance/ledger_rules.h"

#include <gtest/gtest.h>

namespace {

TDay Day(int year, int month, int day)
{
    return ToDay(year, month, day);
}

BookAmounts Revenue(TMoney p7, TMoney p8 = 0)
{
    return {.P7 = p7, .P8 = p8};
}

} // namespace

TEST(LedgerRules, ColumnOneNumbersByMonthOrThroughTheYear)
{
    struct Case {
        TBookNumbering Numbering;
        int Position, Ordinal, Month;
        QString Text;
    } cases[] = {
        {TBookNumbering::MonthlyByRegDate, 1, 6, 2, "1/2"},
        {TBookNumbering::MonthlyByDocDate, 5, 40, 3, "5/3"},
        {TBookNumbering::YearlyByRegDate, 1, 6, 2, "6"},
        {TBookNumbering::YearlyByDocDate, 5, 40, 3, "40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BookOrdinalText(c.Numbering, c.Position, c.Ordinal, c.Month), c.Text) << c.Text.toStdString();
    EXPECT_TRUE(NumbersByDocDate(TBookNumbering::MonthlyByDocDate));
    EXPECT_FALSE(NumbersByDocDate(TBookNumbering::YearlyByRegDate));
}

TEST(LedgerRules, EveryMonthStartsOnASheetOfItsOwn)
{
    EXPECT_EQ(FirstBookSheet({}), 1);
    EXPECT_EQ(FirstBookSheet({13}), 3); // January fills sheets 1 and 2
    EXPECT_EQ(FirstBookSheet({12, 1, 0, 25}), 6);
}

TEST(LedgerRules, SheetsCarryTheirSumsThroughTheMonthAndTheYear)
{
    std::vector<BookAmounts> entries;
    for (int entry = 1; entry <= 25; ++entry)
        entries.push_back(Revenue(entry * 10'000, entry == 25 ? -5'000 : 0));
    const BookAmounts carried{.P7 = 1'000'000, .P13 = 30'000};

    const std::vector<BookSheet> sheets = BookSheets(entries, 4, carried);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].Number, 4);
    EXPECT_EQ(sheets[2].Number, 6);
    EXPECT_EQ(sheets[2].First, 24);
    EXPECT_EQ(sheets[2].Count, 1);
    // 1+..+12, 13+..+24 and 25 tens of złoty
    EXPECT_EQ(sheets[0].Page, Revenue(780'000));
    EXPECT_EQ(sheets[1].Page, Revenue(2'220'000));
    EXPECT_EQ(sheets[2].Page, Revenue(250'000, -5'000));
    EXPECT_EQ(sheets[0].Carried, carried);
    EXPECT_EQ(sheets[1].Carried.P7, 1'780'000);
    EXPECT_EQ(sheets[2].Month, Revenue(3'250'000, -5'000));
    EXPECT_EQ(sheets[2].Year.P7, 4'250'000);
    EXPECT_EQ(sheets[2].Year.P13, 30'000);
    EXPECT_EQ(sheets[2].Month.P9(), 3'245'000);
    EXPECT_TRUE(BookSheets({}, 1, carried).empty());
}

TEST(LedgerRules, AMonthIsClosedUpToTheLastClosedDay)
{
    EXPECT_FALSE(IsBookMonthClosed({2025, 3}, 0));
    EXPECT_TRUE(IsBookMonthClosed({2025, 3}, Day(2025, 3, 31)));
    EXPECT_TRUE(IsBookMonthClosed({2024, 12}, Day(2025, 3, 31)));
    EXPECT_FALSE(IsBookMonthClosed({2025, 4}, Day(2025, 3, 31)));
}

TEST(LedgerRules, TheCloseProposesAndAllowsMonthsByTheDayOfTheMonth)
{
    struct Proposal {
        TDay Today;
        BookMonth Month;
    } proposals[] = {
        {Day(2025, 7, 24), {2025, 6}},  {Day(2025, 7, 25), {2025, 5}},  {Day(2026, 1, 10), {2025, 12}},
        {Day(2026, 1, 25), {2025, 11}}, {Day(2026, 2, 25), {2025, 12}}, {Day(2026, 2, 1), {2026, 1}},
    };
    for (const Proposal& p : proposals)
        EXPECT_EQ(ProposedCloseMonth(p.Today), p.Month) << FormatDate(p.Today).toStdString();

    struct Closable {
        BookMonth Month;
        TDay ClosedDay, WorkingDate;
        bool Allowed;
    } closable[] = {
        {{2025, 4}, Day(2025, 3, 31), Day(2025, 7, 10), true},
        {{2025, 6}, Day(2025, 3, 31), Day(2025, 7, 10), true},
        {{2025, 7}, Day(2025, 3, 31), Day(2025, 7, 10), false},
        {{2025, 5}, Day(2025, 3, 31), Day(2025, 7, 25), true},
        {{2025, 6}, Day(2025, 3, 31), Day(2025, 7, 21), false},
        {{2025, 3}, Day(2025, 3, 31), Day(2025, 7, 10), false}, // already closed
        {{2025, 2}, Day(2025, 3, 31), Day(2025, 7, 10), false},
        {{2025, 12}, 0, Day(2026, 1, 20), true},
        {{2025, 12}, 0, Day(2026, 1, 21), false},
        {{2025, 13}, 0, Day(2026, 5, 1), false},
    };
    for (const Closable& c : closable)
        EXPECT_EQ(IsClosableMonth(c.Month, c.ClosedDay, c.WorkingDate), c.Allowed)
            << c.Month.Year << "-" << c.Month.Month << " on " << FormatDate(c.WorkingDate).toStdString();
    EXPECT_EQ((BookMonth{2025, 12}).LastDay(), Day(2025, 12, 31));
}
