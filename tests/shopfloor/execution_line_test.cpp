#include "shopfloor/labour/execution_line_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr TSeconds Hour = 3'600;
constexpr TSeconds Noon = 12 * Hour;

// Stage 10 of an order for 25 frames: 6,250 h of cutting for the 25 pieces, all of it still to do, booked by hand.
TPRItem PlannedCutting()
{
    return {.VocabularyId = 3,
            .OprNominator = 25'000,
            .OprDenominator = 6'250,
            .UnitTime = Hour,
            .Count = 6'250,
            .DisposedCount = 6'250,
            .Price = 600'000,
            .TimeStart = -1,
            .Time = -1,
            .Pmr = PmrEmployer};
}

ExecutionLine Loaded(const TPRItem& item, TSeconds now = Noon)
{
    ExecutionLine line;
    line.Load(item, now);
    return line;
}

} // namespace

// A new booking proposes the whole rest: its pieces, the norm time, and a stop now.
TEST(ExecutionLineRules, ANewBookingProposesTheRestEndingNow)
{
    const ExecutionLine line = Loaded(PlannedCutting());
    EXPECT_EQ(line.Good(), 25'000);
    EXPECT_EQ(line.Defective(), 0);
    EXPECT_EQ(line.WorkTime(), 22'500);
    EXPECT_EQ(line.Stop(), Noon);
    EXPECT_EQ(line.Start(), Noon - 22'500);
    EXPECT_EQ(line.Realised(), 6'250);
}

// 9 good and 1 bad of the 25 pieces are 2,500 h of the card; the 2 hours really worked stay when the employee is
// chosen and when the line is opened again, and are paid at the employee's rate.
TEST(ExecutionLineRules, TheEnteredWorkTimeStaysUntilTheCountChanges)
{
    ExecutionLine line = Loaded(PlannedCutting());
    line.SetGood(9'000);
    line.SetDefective(1'000);
    EXPECT_EQ(line.Count(), 2'500);
    EXPECT_EQ(line.WorkTime(), 9'000);
    EXPECT_FALSE(line.DefectValid());
    line.SetDefect(4);
    line.SetRealised(2'000);
    EXPECT_EQ(line.WorkTime(), 7'200);
    line.SetEmployer(5, true, 450'000);
    line.SetDefective(1'000);
    EXPECT_EQ(line.WorkTime(), 7'200);
    ASSERT_TRUE(line.CanSave());

    TPRItem saved = PlannedCutting();
    line.SaveTo(saved);
    EXPECT_EQ(saved.Count, 2'500);
    EXPECT_EQ(saved.DefectCount, 250);
    EXPECT_EQ(saved.DefectId, 4);
    EXPECT_EQ(saved.Time, 7'200);
    EXPECT_EQ(saved.TimeStart, Noon - 7'200);
    EXPECT_EQ(saved.WorkPrice, 450'000);

    ExecutionLine reopened = Loaded(saved, 0);
    reopened.SetEmployer(6, true, 0);
    EXPECT_EQ(reopened.Good(), 9'000);
    EXPECT_EQ(reopened.Defective(), 1'000);
    EXPECT_EQ(reopened.WorkTime(), 7'200);
    EXPECT_EQ(reopened.Start(), Noon - 7'200);
    TPRItem again = saved;
    reopened.SaveTo(again);
    EXPECT_EQ(again.Count, saved.Count);
    EXPECT_EQ(again.DefectCount, saved.DefectCount);
    EXPECT_EQ(again.WorkPrice, 600'000); // the new employee has no rate: the operation's price per hour

    reopened.SetCount(5'000);
    EXPECT_EQ(reopened.WorkTime(), 18'000);
    EXPECT_EQ(reopened.Good(), 19'000);
}

// One operation of the count stands for two pieces. Three bad pieces on top of the twenty good ones are more than
// is left to do, until the good ones are lowered to 17.
TEST(ExecutionLineRules, DefectivePiecesCountAgainstWhatIsLeft)
{
    TPRItem item{.VocabularyId = 3,
                 .OprNominator = 2,
                 .OprDenominator = 1,
                 .UnitTime = Hour,
                 .Count = 10'000,
                 .DisposedCount = 10'000,
                 .TimeStart = -1,
                 .Time = -1};
    ExecutionLine line = Loaded(item);
    line.SetEmployer(5, true, 0);
    EXPECT_EQ(line.Good(), 20'000);
    EXPECT_TRUE(line.CanSave());
    line.SetDefective(3'000);
    EXPECT_EQ(line.Total(), 23'000);
    EXPECT_EQ(line.Count(), 11'500);
    line.SetDefect(4);
    EXPECT_FALSE(line.CountValid());
    EXPECT_FALSE(line.CanSave());
    line.SetGood(17'000);
    EXPECT_TRUE(line.CanSave());
    line.SaveTo(item);
    EXPECT_EQ(item.Count, 10'000);
    EXPECT_EQ(item.DefectCount, 1'500);

    line.SetGood(0);
    line.SetDefective(0);
    EXPECT_EQ(line.DefectId(), 0); // no defect, no code
    EXPECT_FALSE(line.TotalValid());
    EXPECT_FALSE(line.CanSave());
    line.SetDefective(-1'000);
    EXPECT_FALSE(line.DefectiveValid());
}

TEST(ExecutionLineRules, ASetUpTakesNoDefects)
{
    TPRItem item = PlannedCutting();
    item.NoMul = true;
    ExecutionLine line = Loaded(item);
    line.SetDefective(1'000);
    EXPECT_EQ(line.Defective(), 0);
    EXPECT_EQ(line.Count(), 6'250);
}

// A length of work is kept whole, and only the times of day wrap at midnight; but a line is booked on one day, so its
// work may take no more than the day: 25 hours of norm are refused until the time or the count is lowered.
TEST(ExecutionLineRules, WorkTimeIsKeptWholeButFitsIntoADay)
{
    TPRItem item = PlannedCutting();
    item.Count = item.DisposedCount = 25'000;
    item.TimeStart = 23 * Hour;
    ExecutionLine line = Loaded(item);
    EXPECT_EQ(line.WorkTime(), 25 * Hour);
    EXPECT_EQ(line.Stop(), 0);
    line.SetEmployer(5, true, 0);
    EXPECT_FALSE(line.WorkTimeValid());
    EXPECT_FALSE(line.CanSave());
    for (const auto& [realised, valid] : {std::pair{24'000, true}, {24'001, false}, {99'999'999'999, false}}) {
        line.SetRealised(realised);
        EXPECT_EQ(line.CanSave(), valid) << realised;
    }
    line.SetRealised(24'000);
    TPRItem saved = item;
    line.SaveTo(saved);
    EXPECT_EQ(saved.Time, 24 * Hour);
    EXPECT_EQ(Loaded(saved).WorkTime(), 24 * Hour);

    line.SetWorkTime(2 * Hour);
    EXPECT_EQ(line.Start(), 23 * Hour);
    EXPECT_EQ(line.Stop(), Hour);
}

// Without the clocks the start and the stop move together; with them, the time between them is the work time.
TEST(ExecutionLineRules, TheClocksSetTheWorkTimeBetweenStartAndStop)
{
    ExecutionLine line = Loaded(PlannedCutting());
    line.SetStart(10 * Hour);
    EXPECT_EQ(line.WorkTime(), 22'500);
    EXPECT_EQ(line.Stop(), 10 * Hour + 22'500);

    line = Loaded(PlannedCutting());
    line.SetClocks(true);
    line.SetStart(10 * Hour);
    EXPECT_EQ(line.WorkTime(), 2 * Hour);
    EXPECT_EQ(line.Realised(), 2'000);
    line.SetStop(23 * Hour);
    EXPECT_EQ(line.WorkTime(), 13 * Hour);
    line.SetStart(22 * Hour); // the stop was set last: the work time follows, past midnight
    EXPECT_EQ(line.WorkTime(), Hour);
}

TEST(ExecutionLineRules, TheRateIsTheEmployeesOrTheMachinesOrElseThePricePerHour)
{
    struct Case {
        int Pmr;
        TSeconds UnitTime;
        TMoney EmployerRate, EngineRate, Rate;
    };
    for (const Case& c : {Case{PmrEmployer, Hour, 450'000, 300'000, 450'000},
                          Case{PmrEmployer | PmrEngine, Hour, 450'000, 300'000, 450'000},
                          Case{PmrEngine, Hour, 450'000, 300'000, 300'000},
                          Case{PmrEmployer, 1'800, 0, 300'000, 1'200'000}, Case{PmrEngine, 0, 450'000, 0, 600'000}}) {
        TPRItem item = PlannedCutting();
        item.Pmr = c.Pmr;
        item.UnitTime = c.UnitTime;
        ExecutionLine line = Loaded(item);
        line.SetEmployer(5, true, c.EmployerRate);
        line.SetEngine(7, c.EngineRate);
        EXPECT_EQ(line.Rate(), c.Rate) << c.Pmr << ' ' << c.UnitTime;
    }
}

// The machine's day always takes the line's time, the employee's only where the work is his.
TEST(ExecutionLineRules, TheDayTotalsAddTheLinesTime)
{
    TPRItem item = PlannedCutting();
    item.Pmr = PmrEngine;
    ExecutionLine line = Loaded(item);
    EXPECT_EQ(line.EmployerDayTime(Hour), std::nullopt);
    line.SetEmployer(5, false, 0);
    line.SetEngine(7, 0);
    EXPECT_EQ(line.EmployerDayTime(Hour), Hour);
    EXPECT_EQ(line.EngineDayTime(Hour), Hour + 22'500);
    EXPECT_EQ(line.EngineDayTime(std::nullopt), std::nullopt);
    item.Pmr = PmrEmployer;
    line = Loaded(item);
    line.SetEmployer(5, false, 0);
    EXPECT_EQ(line.EmployerDayTime(Hour), Hour + 22'500);

    // An employee without the operation is taken only when accepted.
    EXPECT_TRUE(line.EmployerMayBeAccepted());
    EXPECT_FALSE(line.CanSave());
    line.AcceptEmployer(true);
    EXPECT_TRUE(line.CanSave());
}
