#include "core/numbers.h"
#include "data/production/labour_arithmetic.h"
#include "data/production/labour_lines.h"
#include "support/database.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"

#include <gmock/gmock.h>

namespace {

TEST(LabourArithmetic, TimesProductsAndWorkValuesRoundOnce)
{
    struct Case {
        const char* Story;
        qint64 Got;
        qint64 Expected;
    };
    const TPRItem cutting{.OprNominator = 25'000, .OprDenominator = 6'250, .UnitTime = 3'600, .Count = 6'250};
    const Case cases[] = {
        {"the norm time of 6,250 h", NormTime(cutting), 22'500},
        {"the products of part of a line", DetailOperationsOf(cutting, 2'000), 8'000},
        {"the products of what is left to plan", DetailOperationsOf(cutting, 2'250), 9'000},
        {"2 h at 45,00 an hour", WorkValue(7'200, 450'000), 900'000},
        {"a minute at 45,00 an hour", WorkValue(60, 450'000), 7'500},
        {"the employee's share on PM",
         EmployerNormTime({.UnitTime = 3'600, .Count = 2'000, .EmployerCount = 500, .Pmr = 3}), 1'800},
        {"the whole line on P", EmployerNormTime({.UnitTime = 3'600, .Count = 2'000, .EmployerCount = 500, .Pmr = 1}),
         7'200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Expected) << c.Story;
}

TEST(LabourArithmetic, StepsSortByStageThenLetter)
{
    QStringList steps{"20", "10.b", "9.a", "10", "10.a", "100"};
    std::ranges::sort(steps, {}, StepSortKey);
    EXPECT_EQ(steps, (QStringList{"9.a", "10", "10.a", "10.b", "20", "100"}));
}

TEST(LabourArithmetic, AWorkCentreIsOneTwoOrThreeLevels)
{
    struct Case {
        QString Text;
        WorkCentre Centre;
        bool MatchesAaBbCc;
    };
    const Case cases[] = {
        {"", {}, true},
        {"AA", {"AA", "", ""}, true},
        {"AA-BB", {"AA", "BB", ""}, true},
        {"AA-BB-CC", {"AA", "BB", "CC"}, true},
        {"AA-BX", {"AA", "BX", ""}, false},
        {"A%", {"A%", "", ""}, false}, // a wildcard stands for itself
    };
    for (const Case& c : cases) {
        const WorkCentre centre = ParseWorkCentre(c.Text);
        EXPECT_EQ(std::tuple(centre.A, centre.B, centre.C), std::tuple(c.Centre.A, c.Centre.B, c.Centre.C))
            << c.Text.toStdString();
        EXPECT_EQ(centre.Matches("AA", "BB", "CC"), c.MatchesAaBbCc) << c.Text.toStdString();
    }
}

TEST(LabourArithmetic, PendingLinesAreMarkedAgainstWhatTheirCardLineHadOpen)
{
    // Each line records what its card line had open when it was planned; the lines before it share that.
    const TPRList plan{
        {.RequestId = 5, .Count = 6'000, .DisposedCount = 10'000},
        {.RequestId = 5, .Count = 5'000, .DisposedCount = 10'000},
        {.RequestId = 6, .Count = 2'000, .DisposedCount = 2'000},
        {.RequestId = 0, .Count = 1'000},
    };
    EXPECT_EQ(PlanMarks(plan), (std::vector<int>{2, 1, 0, 1}));
}

TEST(LabourArithmetic, TheHintNamesTheResourcesAndTheirLoads)
{
    const TPRItem line{.RequestId = 4,
                       .EmployerId = 3,
                       .Count = 6'250,
                       .Code = "06-01-01-CIECIE",
                       .Name = "Cięcie",
                       .UnitCode = "h",
                       .EmployerCode = "KOWAL",
                       .EmployerName = "Kowalski Jan",
                       .Pmr = 3};
    EXPECT_EQ(LabourLineHint(line, "Rama stalowa", 6'250, {.Employer = 24'300, .Engine = -1}),
              QString("Rama stalowa\r06-01-01-CIECIE: Cięcie (Według karty)\rPM; 6,250 h\rPracownik: KOWAL (Kowalski "
                      "Jan) ") +
                  QChar(0x2014) + " " + QChar(0x2211) + " = 6:45:00\rMaszyna: <nie określono>");
}

class LabourLines : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        SetUpRequest = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=5", Order);
        CuttingRequest = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order);
        Welding = AddItem(
            {.Kind = TIndexKind::Operation, .Code = "SPAW", .Name = "Spawanie", .Unit = "h", .Groups = "SP-01-02"});
        Worker = AddEmployee("KOWAL");
    }

    FrameCard Card;
    TId Order = 0;
    TId SetUpRequest = 0;
    TId CuttingRequest = 0;
    TId Welding = 0;
    TId Worker = 0;
};

// The walk-through's order: stage 10 planned whole, 2,000 of it executed, and an hour of welding outside the card.
TEST_F(LabourLines, TheBoardsReadOnlyWhatIsOpen)
{
    EXPECT_EQ(LoadPlanningOrders({}).at(0).Unplanned, 24'300); // 6:45:00 before planning

    const TId cutting = AddPlannedLine({.CommisionId = Order,
                                        .RequestId = CuttingRequest,
                                        .ItemId = Card.Cutting,
                                        .Count = 6'250,
                                        .Executed = 2'000,
                                        .EmployerId = Worker,
                                        .Pmr = 1,
                                        .OprNominator = 25'000,
                                        .OprDenominator = 6'250,
                                        .Price = 600'000});
    AddPlannedLine({.CommisionId = Order, .ItemId = Welding, .Count = 1'000, .Pmr = 1});
    const TId done = AddPlannedLine({.CommisionId = Order, .ItemId = Welding, .Count = 500, .Executed = 500});

    const std::vector<PlanningOrder> orders = LoadPlanningOrders({});
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].Number, "ZP-2600001-A");
    EXPECT_EQ(orders[0].ProductName, "Rama stalowa");
    EXPECT_EQ(orders[0].Unplanned, 1'800);   // the set-up's 0,500 h
    EXPECT_EQ(orders[0].InProgress, 15'300); // 4,250 h of the card's cutting; welding lies outside the card
    EXPECT_TRUE(orders[0].HasWork);

    const TPRList open = LoadPlannedOperationList({.CommisionIds = {Order}});
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].Id, cutting);
    EXPECT_EQ(open[0].Count, 4'250);
    EXPECT_EQ(open[0].RequestId, CuttingRequest);
    EXPECT_EQ(open[0].StepText, "10");
    EXPECT_EQ(open[0].EmployerCode, "KOWAL");
    EXPECT_EQ(open[0].UnitTime, 3'600);
    EXPECT_EQ(open[1].RequestId, 0);
    EXPECT_EQ(open[1].Code, "SP-01-02-SPAW");
    EXPECT_THAT(LoadPlannedOperationList({.Centre = ParseWorkCentre("SP")}), testing::SizeIs(1));
    EXPECT_THAT(LoadPlannedOperationList({.Centre = ParseWorkCentre("SP-01-01")}), testing::IsEmpty());
    EXPECT_THAT(LoadPlanningOrders({.Centre = ParseWorkCentre("SP")}), testing::IsEmpty()); // no card line there

    const TPRList own = LoadPlannedOperationList({.DocumentId = open[0].DocumentId});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].Count, 6'250);
    EXPECT_EQ(own[0].Price, 600'000);
    EXPECT_THAT(LoadPlannedOperationList({.DocumentId = SelectValue("select DocumentId from flow where Id=%d", done),
                                          .Lines = TLabourLines::Disposed}),
                testing::IsEmpty());

    // Stage 10 is planned whole, so only the set-up is left to plan.
    const TPRList card = LoadCardOperationsOf({.CommisionIds = {Order}});
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(std::tuple(card[0].StepText, card[0].DisposedCount, card[0].OprNominator), std::tuple("5", 500, 1'000));

    Execute("update commision set CloseDate=1 where Id=%d", Order);
    EXPECT_THAT(LoadPlannedOperationList({}), testing::IsEmpty());
    EXPECT_THAT(LoadPlanningOrders({}), testing::IsEmpty());
}

TEST_F(LabourLines, TheWorkCentresOfOpenCardsAreListedLevelByLevel)
{
    const auto texts = [] {
        QStringList texts;
        for (const LookupItem& item : LoadOpenOperationGroups())
            texts << QString::number(item.Id) + " " + item.Short;
        return texts;
    };
    EXPECT_EQ(texts(), (QStringList{"1 06", "2 06-01", "3 06-01-01"}));
    Execute("update commision set CloseDate=1 where Id=%d", Order);
    EXPECT_THAT(texts(), testing::IsEmpty());
}

} // namespace
