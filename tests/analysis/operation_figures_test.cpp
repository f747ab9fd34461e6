#include "analysis/quality/operation_figures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// An hour's operation: 2,5 h executed, 0,25 h of it defective, done in 3 hours; in shift work the employee worked 1,5
// hours for a quarter of the planned line.
ExecutedOperation HourOperation()
{
    return {.UnitTime = 3'600,
            .Executed = 2'500,
            .Defective = 250,
            .ShiftCount = 625,
            .PlannedCount = 2'500,
            .Time = 10'800,
            .EmployerTime = 5'400,
            .OprNominator = 1'000,
            .OprDenominator = 1'000,
            .WorkPrice = 365'000,
            .Price = 600'000,
            .OwnTime = true};
}

struct TimesCase {
    const char* Story;
    ExecutedOperation Operation;
    OperationTimes Expected;
};

ExecutedOperation With(auto change)
{
    ExecutedOperation operation = HourOperation();
    change(operation);
    return operation;
}

TEST(OperationFigures, NormDefectAndRealTimes)
{
    const TimesCase cases[] = {
        {"plain work: the norm of 2,5 h, of which 0,25 h defective", HourOperation(), {9'000, 900, 10'800}},
        {"shift work counts the employee's quarter of the norm, and as much of the defect",
         With([](auto& o) { o.ShiftWork = true; }),
         {2'250, 225, 5'400}},
        {"shift work read without the employee's time counts the whole",
         With([](auto& o) { o.ShiftWork = true, o.OwnTime = false; }),
         {9'000, 900, 10'800}},
        {"a planned line without a quantity leaves the norm whole",
         With([](auto& o) { o.ShiftWork = true, o.PlannedCount = 0; }),
         {9'000, 900, 5'400}},
        {"a unit that is no time has no norm", With([](auto& o) { o.UnitTime = 0; }), {0, 0, 10'800}},
        {"halves round away from zero: 0,001 of 500 s is 0,5 s",
         With([](auto& o) { o.UnitTime = 500, o.Executed = 1, o.Defective = 1; }),
         {1, 1, 10'800}},
    };
    for (const TimesCase& test : cases) {
        const OperationTimes times = TimesOf(test.Operation);
        EXPECT_EQ(times.Norm, test.Expected.Norm) << test.Story;
        EXPECT_EQ(times.Defect, test.Expected.Defect) << test.Story;
        EXPECT_EQ(times.Real, test.Expected.Real) << test.Story;
        // Whatever the share, a defect never costs more of the norm than there is.
        EXPECT_LE(times.Defect, times.Norm) << test.Story;
    }
}

TEST(OperationFigures, CostsAndDurationsOfExtraAndDefectiveWork)
{
    struct Case {
        const char* Story;
        ExecutedOperation Operation;
        TMoney Extra;
        TMoney Defect;
        std::optional<TSeconds> DefectTime;
    };
    const Case cases[] = {
        // 3 h at 36,50 is 109,50; the defective tenth of it 10,95 and 18 minutes.
        {"work on a unit of time is costed at the pay rate", HourOperation(), 1'095'000, 109'500, 1'080},
        // 1,5 h at 36,50; the defective 0,25 h of the employee's 0,625 h.
        {"shift work costs the employee's own time and part", With([](auto& o) { o.ShiftWork = true; }), 547'500,
         219'000, 2'160},
        {"with nothing to divide by, the defect is costed at the line's price",
         With([](auto& o) { o.ShiftWork = true, o.ShiftCount = 0; }), 547'500, 150'000, std::nullopt},
        // 4 pieces at 2,50, one of them defective.
        {"a unit that is no time is costed at the line's price",
         With([](auto& o) { o.UnitTime = 0, o.Executed = 4'000, o.Defective = 1'000, o.Price = 25'000; }), 100'000,
         25'000, 2'700},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ExtraOperationCost(test.Operation), test.Extra) << test.Story;
        EXPECT_EQ(DefectCost(test.Operation), test.Defect) << test.Story;
        EXPECT_EQ(DefectDuration(test.Operation), test.DefectTime) << test.Story;
    }
}

TEST(OperationFigures, PiecesOfTheProduct)
{
    ExecutedOperation operation = HourOperation();
    operation.OprNominator = 10'000; // ten pieces per hour
    EXPECT_EQ(ProductPieces(operation, 2'500), 25'000);
    EXPECT_EQ(ProductPieces(operation, 1), 10);
    operation.OprDenominator = 0;
    EXPECT_EQ(ProductPieces(operation, 2'500), 2'500);
}

TEST(OperationFigures, RatiosSortInAStrictWeakOrderAlsoWithoutAWhole)
{
    EXPECT_EQ(RatioText(9'000, 10'800), "83,3");
    EXPECT_EQ(RatioText(8'100, 9'000), "90,0");
    EXPECT_EQ(RatioText(5, 0), "");
    EXPECT_EQ(RatioText(0, 0, "oo"), "oo");
    EXPECT_EQ(RatioText(-1, 3), "-33,3");

    // Cross-multiplying would call (1,0) both equal to and greater than others; the keys put the rows without a
    // ratio first and the others in the order of their values.
    std::vector<std::pair<qint64, qint64>> ratios{{1, 2}, {0, 0}, {3, 4}, {1, 0}, {1, 3}, {2, 4}, {7, 0}, {5, 1}};
    const auto less = [](const auto& a, const auto& b) {
        return RatioKey(a.first, a.second) < RatioKey(b.first, b.second);
    };
    for (const auto& a : ratios) {
        EXPECT_FALSE(less(a, a));
        for (const auto& b : ratios) {
            for (const auto& c : ratios) {
                const bool equivalent = !less(a, b) && !less(b, a) && !less(b, c) && !less(c, b);
                EXPECT_TRUE(!equivalent || (!less(a, c) && !less(c, a))); // equivalence is transitive
            }
        }
    }
    std::stable_sort(ratios.begin(), ratios.end(), less);
    EXPECT_THAT(ratios, testing::ElementsAre(std::pair{0, 0}, std::pair{1, 0}, std::pair{7, 0}, std::pair{1, 3},
                                             std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 4}, std::pair{5, 1}));
}

TEST(OperationFigures, ResourcesSumTheirOperations)
{
    std::vector<ExecutedOperation> operations{
        With([](auto& o) { o.EmployerId = 2, o.EmployerName = "Nowak Anna"; }),
        With([](auto& o) { o.EmployerId = 1, o.EmployerName = "Kowal Jan", o.EngineId = 5, o.EngineName = "Piła"; }),
        With([](auto& o) { o.EmployerId = 1, o.EmployerName = "Kowal Jan", o.Defective = 0, o.Time = 7'200; }),
    };
    const std::vector<ResourcePerformance> employees = SumPerResource(operations, false);
    ASSERT_EQ(employees.size(), 2U);
    EXPECT_EQ(employees[0].Name, "Kowal Jan");
    EXPECT_EQ(employees[0].Times.Norm, 18'000);
    EXPECT_EQ(employees[0].Times.Defect, 900);
    EXPECT_EQ(employees[0].Times.Real, 18'000);
    EXPECT_EQ(employees[1].Name, "Nowak Anna");

    // Work without a machine counts for no machine.
    const std::vector<ResourcePerformance> machines = SumPerResource(operations, true);
    ASSERT_EQ(machines.size(), 1U);
    EXPECT_EQ(machines[0].Id, 5);
    EXPECT_EQ(machines[0].Name, "Piła");
    EXPECT_EQ(machines[0].Times.Norm, 9'000);
}

} // namespace
