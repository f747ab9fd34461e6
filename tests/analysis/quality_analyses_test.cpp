#include "analysis/bindings.h"
#include "analysis/quality/executed_operation_queries.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/technology/machines.h"
#include "entries/menu.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <gmock/gmock.h>

namespace {

// A frame's cutting of 2,5 h at stage 10, executed by KOWAL in 3 hours at 36,50 an hour, 0,25 h of it defective.
class QualityAnalyses : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetClock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        BindAnalysisEntries();
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        Worker = AddEmployee("KOWAL");
        Scratch = Insert("insert into defect set Code='RYS',Name='Rysa',Flag=1,Enabled=1");
        Cutting = Booked({.ItemId = Card.Cutting, .Count = 2'500, .Executed = 2'500, .Price = 600'000});
        Execute("update operationout set Time=10800,WorkPrice=365000,DefectCount=250,DefectId=%d where FlowId=%d",
                Scratch, Cutting);
    }

    void TearDown() override
    {
        SetClock(std::nullopt);
        WindowTest::TearDown();
    }

    // The executed line of a planned line of the order, by KOWAL.
    TId Booked(TestPlannedLine line)
    {
        line.CommisionId = Order;
        line.EmployerId = Worker;
        return SelectValue("select Id from flow where ReferenceId=%d", AddPlannedLine(line));
    }

    // An inspection of 4 pieces at 2,50, an operation that has no norm time.
    TId Inspected(bool setUp = false)
    {
        const TId inspection = AddItem(
            {.Kind = TIndexKind::Operation, .Code = "KONTROLA", .Name = "Kontrola", .Unit = "szt", .Price = 25'000});
        return Booked({.ItemId = inspection, .Count = 4'000, .Executed = 4'000, .NoMul = setUp, .Price = 25'000});
    }

    QWidget& Open(TMenuItem item, const QString& name)
    {
        MenuOpeners[item]();
        QWidget& window = ShownWindow(name);
        FlushTimers();
        return window;
    }

    FrameCard Card;
    TId Order = 0;
    TId Worker = 0;
    TId Scratch = 0;
    TId Cutting = 0;
};

// 2,5 h of norm in 3 hours is 83,3 % performance; 0,25 h lost to the defect leaves 90,0 % quality.
TEST_F(QualityAnalyses, TheSummaryRatesEachEmployeeAndMachine)
{
    QWidget& window = Open(TMenuItem::AnalizePerformance, "TAAnalizePerformance");
    EXPECT_EQ(TextOf(window, "EFrDate"), "2026-01-01");
    EXPECT_EQ(ListLines(window), Lines({"Jan KOWAL | 2:30:00 | 3:00:00 | 83,3 | 90,0"}));
    EXPECT_EQ(TextOf(window, "ESumPerformance"), "83,3");
    EXPECT_EQ(TextOf(window, "ESumQuality"), "90,0");
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    Shot(window, "performance_summary");

    // The work record that a planned line with work left holds is no execution.
    const TId planned = AddPlannedLine({.CommisionId = Order, .ItemId = Card.Cutting, .Count = 1'000});
    Execute("insert into operationout set FlowId=%d,CommisionId=%d,EmployerId=%d,Time=3600,TimeStart=1", planned, Order,
            Worker);
    Click(window, "BtnNorm");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"Jan KOWAL | 2:30:00 | 3:00:00 | 83,3 | 90,0"}));

    // Work without a machine counts for no machine.
    Click(window, "BtnShowM");
    FlushTimers();
    EXPECT_EQ(ListTitles(window)[0], "Maszyna");
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESumPerformance"), "");
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    const TId saw = OrThrow(InsertEngine({.Code = "PILA", .Name = "Piła taśmowa"}));
    Execute("update operationout set EngineId=%d where FlowId=%d", saw, Cutting);
    Click(window, "BtnShowP");
    Click(window, "BtnShowM");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"Piła taśmowa | 2:30:00 | 3:00:00 | 83,3 | 90,0"}));

    // An operation template of another branch matches nothing; an emptied period has no bounds.
    Type(window, "EItem", "07");
    Type(window, "EFrDate", "");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    window.close();
}

// The cutting, which makes ten frames an hour, and an inspection in pieces that has no norm time.
TEST_F(QualityAnalyses, TheDetailsListEachExecutedOperation)
{
    const TId inspected = Inspected(true);
    Execute("update operationout set Time=3600,NoMul=1 where FlowId=%d", inspected);
    Execute("update operationout set OprNominator=10000 where FlowId=%d", Cutting);
    QWidget& window = Open(TMenuItem::AnalizeOperationOut, "TAAnalizeOperationOut");
    ClickTitle(window, "Operacja");
    EXPECT_EQ(
        ListLines(window),
        Lines({"ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Cięcie | TJ |  |  | 25,000 | 2,500 | RYS | 2:30:00 | "
               "3:00:00 | 83,3 | 90,0 | 2026-03-10",
               "ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Kontrola (szt) | OPZ |  | 4,000 | 4,000 |  |  |  | "
               "1:00:00 |  | 100,0 | 2026-03-10"}));
    // 2:30:00 of norm in 4:00:00, and 0:15:00 of it lost.
    EXPECT_EQ(TextOf(window, "ESumPerformance"), "62,5");
    EXPECT_EQ(TextOf(window, "ESumQuality"), "90,0");
    Shot(window, "operation_details");

    // The lowest quality and the lowest performance first; an operation without a norm has none.
    ClickTitle(window, "Jakość");
    EXPECT_THAT(ListCells(window, "Jakość"), testing::ElementsAre("90,0", "100,0"));
    ClickTitle(window, "Wydajność");
    EXPECT_THAT(ListCells(window, "Wydajność"), testing::ElementsAre("", "83,3"));

    // The frame chosen in the catalogue, then a template of another branch.
    ExpectDialog("TAIndexes", [](QWidget& picker) {
        FocusRow(picker, "Rama stalowa");
        Click(picker, "BtnOk");
    });
    Click(window, "EItemBtn");
    EXPECT_EQ(FocusedName(window), "EItem");
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2U);
    Type(window, "EItem", "07");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESumQuality"), "");
    window.close();
}

// An extra cutting of 0,5 h in 45 minutes costs 27,375 at 36,50 an hour; one in pieces costs its price.
TEST_F(QualityAnalyses, ExtraOperationsAreCosted)
{
    const TId again = Insert("insert into oprrepeat set Code='POPR',Name='Poprawka',Enabled=1");
    const TId extra = Booked({.ItemId = Card.Cutting, .Count = 500, .Executed = 500, .Price = 600'000});
    Execute("update operationout set Time=2700,WorkPrice=365000,OprRepeatId=%d where FlowId=%d", again, extra);
    const TId counted = Inspected();
    Execute("update operationout set OprRepeatId=%d,DefectCount=1000,DefectId=%d where FlowId=%d", again, Scratch,
            counted);
    QWidget& window = Open(TMenuItem::AnalizeOperationRpt, "TAAnalizeOperationRpt");
    ClickTitle(window, "Operacja");
    EXPECT_EQ(ListLines(window),
              Lines({"POPR | Poprawka | ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Cięcie | TJ | 0,500 |  | "
                     "0:45:00 | 27,3750 | 2026-03-10",
                     "POPR | Poprawka | ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Kontrola | TJ | 4,000 | 1,000 | "
                     "4:00:00 | 10,0000 | 2026-03-10"}));
    EXPECT_EQ(TextOf(window, "ESumTime"), "4:45:00");
    EXPECT_EQ(TextOf(window, "ESumValue"), "37,3750");
    Shot(window, "extra_operations");
    window.close();
}

// The defective 0,25 h of the cutting took a tenth of its 3 hours, 18 minutes, and costs 10,95.
TEST_F(QualityAnalyses, DefectsAreTimedAndCostedAndFilteredByRepair)
{
    const TId crack = Insert("insert into defect set Code='PEKN',Name='Pęknięcie',Flag=0,Enabled=1");
    const TId counted = Inspected();
    Execute("update operationout set DefectId=%d where FlowId=%d", crack, counted);
    QWidget& window = Open(TMenuItem::AnalizeOperationDef, "TAAnalizeOperationDef");
    EXPECT_EQ(ListLines(window),
              Lines({"PEKN | Pęknięcie | ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Kontrola | 4,000 |  | 0:00:00 | "
                     "0,0000 | 2026-03-10",
                     "RYS | Rysa | ZP-2600001-A | Rama stalowa | Jan KOWAL |  | Cięcie | 2,500 | 0,250 | 0:18:00 | "
                     "10,9500 | 2026-03-10"}));
    EXPECT_EQ(TextOf(window, "ESumTime"), "0:18:00");
    EXPECT_EQ(TextOf(window, "ESumValue"), "10,9500");
    Shot(window, "operation_defects");

    Click(window, "BtnFiltrR");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Kod braku"), testing::ElementsAre("PEKN"));
    // One of the two stays ticked.
    Click(window, "BtnFiltrS");
    EXPECT_TRUE(IsChecked(window, "BtnFiltrR"));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Kod braku"), testing::ElementsAre("RYS"));
    window.close();
}

// The lines, their work records and their planned lines are read apart: only the records of the period's executions
// count, a record kept on a planned line among them is none, and "Czas wg pracownika" needs the planned line and
// takes the employee's share of it in shift work.
TEST_F(QualityAnalyses, TheLoaderMatchesRecordsToThePeriodsExecutionsAndTheirPlannedLines)
{
    Booked({.ItemId = Card.Cutting, .Count = 1'000, .Executed = 1'000, .Date = ToDay(2025, 12, 1)});
    const TId later = Booked({.ItemId = Card.Cutting, .Count = 2'000, .Executed = 2'000});
    const TId laterPlan = SelectValue("select ReferenceId from flow where Id=%d", later);
    Execute("insert into operationout set FlowId=%d,CommisionId=%d,EmployerId=%d,Time=60", laterPlan, Order, Worker);
    Execute("update operationout set Pmr=3,Shift=1,EmployerTime=5400 where FlowId=%d", Cutting);
    Execute("update operationflow set EmployerCount=1000 where FlowId=(select ReferenceId from flow where Id=%d)",
            Cutting);
    const auto load = [](bool ownTime) {
        return LoadExecutedOperations({.From = ToDay(2026, 1, 1), .To = ToDay(2026, 3, 10), .EmployerTime = ownTime});
    };
    const auto flowIds = [](const std::vector<ExecutedOperation>& operations) {
        std::vector<TId> ids;
        for (const ExecutedOperation& operation : operations)
            ids.push_back(operation.FlowId);
        return ids;
    };

    std::vector<ExecutedOperation> own = load(true);
    EXPECT_THAT(flowIds(own), ::testing::ElementsAre(Cutting, later));
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(own[0].ShiftWork);
    EXPECT_EQ(own[0].ShiftCount, 1'000);
    EXPECT_EQ(own[0].PlannedCount, 2'500);
    // 2,5 h planned, of which his share is 1 of 2,5 pieces: 1 h of norm in his own 1,5 h.
    EXPECT_EQ(TimesOf(own[0]).Norm, 3'600);
    EXPECT_EQ(TimesOf(own[0]).Real, 5'400);

    const std::vector<ExecutedOperation> whole = load(false);
    EXPECT_THAT(flowIds(whole), ::testing::ElementsAre(Cutting, later));
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole[0].PlannedCount, 0);
    EXPECT_EQ(TimesOf(whole[0]).Norm, 9'000);

    Execute("delete from operationflow where FlowId=%d", laterPlan);
    EXPECT_THAT(flowIds(load(true)), ::testing::ElementsAre(Cutting));
    EXPECT_THAT(flowIds(load(false)), ::testing::ElementsAre(Cutting, later));
}

// A record of an order whose product is gone from the catalogue, or stands in a group whose path is broken, is left
// out; the others carry their order's number and product.
TEST_F(QualityAnalyses, TheLoaderLeavesOutRecordsOfOrdersWhoseProductIsNotInTheCatalogue)
{
    const auto orders = [] {
        std::vector<QString> texts;
        for (const ExecutedOperation& operation :
             LoadExecutedOperations({.From = ToDay(2026, 1, 1), .To = ToDay(2026, 3, 10), .EmployerTime = false}))
            texts.push_back(operation.OrderText + ' ' + operation.ProductName);
        return texts;
    };
    EXPECT_THAT(orders(), ::testing::ElementsAre("ZP-2600001-A Rama stalowa"));
    const TId group = SelectValue("select Parent from vocabulary4 where Id=%d", Card.Frame);
    const TId orphan = Insert("insert into vocabulary3 set Parent=%d,Code='ZZ',Name='Bez grupy'",
                              SelectValue("select max(Id)+1 from vocabulary2"));
    Execute("update vocabulary4 set Parent=%d where Id=%d", orphan, Card.Frame);
    EXPECT_THAT(orders(), ::testing::IsEmpty());
    Execute("update vocabulary4 set Parent=%d where Id=%d", group, Card.Frame);
    Execute("update commision set VocabularyId=%d where Id=%d", Card.Frame + 1'000, Order);
    EXPECT_THAT(orders(), ::testing::IsEmpty());
}

// The records of a line and employee come in the order of their starts, which is not that of their key: the second
// request's record started first.
TEST_F(QualityAnalyses, TheLoaderOrdersRecordsOfALineByTheirStart)
{
    const TId other = Booked({.ItemId = Card.Cutting, .Count = 1'000, .Executed = 1'000});
    Execute("update operationout set RequestId=1,TimeStart=200 where FlowId=%d", Cutting);
    Execute("insert into operationout set FlowId=%d,CommisionId=%d,EmployerId=%d,RequestId=2,TimeStart=100,Time=60",
            Cutting, Order, Worker);
    std::vector<std::pair<TId, TSeconds>> records;
    for (const ExecutedOperation& operation :
         LoadExecutedOperations({.From = ToDay(2026, 1, 1), .To = ToDay(2026, 3, 10)}))
        records.emplace_back(operation.FlowId, operation.Time);
    EXPECT_THAT(records, ::testing::ElementsAre(::testing::Pair(Cutting, 60), ::testing::Pair(Cutting, 10'800),
                                                ::testing::Pair(other, ::testing::_)));
}

} // namespace
