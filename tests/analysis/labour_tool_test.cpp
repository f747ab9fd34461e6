#include "analysis/bindings.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/technology/machines.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QApplication>
#include <QClipboard>

#include <gmock/gmock.h>

namespace {

class LabourTool : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        Worker = AddEmployee("KOWAL");
    }

    // The RPN line of `count` of the cutting at stage 10 realised in `seconds` at 45,00 an hour, planned at 60,00.
    TId Booked(TQuantity count, TSeconds seconds, bool noMul = false)
    {
        const TId planned = AddPlannedLine(
            {.CommisionId = Order,
             .RequestId = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order),
             .ItemId = Card.Cutting,
             .Count = 6'250,
             .Executed = count,
             .EmployerId = Worker,
             .NoMul = noMul,
             .Price = 600'000});
        const TId executed = SelectValue("select Id from flow where ReferenceId=%d", planned);
        Execute("update operationout set Time=%d,WorkPrice=450000,NoMul=%d where FlowId=%d", seconds, int(noMul),
                executed);
        return executed;
    }

    FrameCard Card;
    TId Order = 0;
    TId Worker = 0;
};

// RPN of 2,500 h of cutting done in 2 hours at 45,00: 90,0000 actual; the norm is 2:30:00 at 60,00, 150,0000; the
// worker did it in 80 % of the norm's time, 125 % efficient.
TEST_F(LabourTool, ComparesTheActualTimeAndValueWithTheNorm)
{
    Booked(2'500, 7'200);
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"KOWAL Jan |  | ZP-2600001-A | RPN/00901/OPR | 06-01-01-CIECIE | Cięcie | 2:00:00 | 90,0000 | "
                     "2:30:00 | 150,0000 | TJ | 125"}));
    EXPECT_EQ(TextOf(window, "ESumTime"), "2:00:00");
    EXPECT_EQ(TextOf(window, "ESumValue"), "90,0000");
    Shot(window, "labour_tool");

    // "Eksportuj" is the window's default button: Enter copies the list, wherever the focus stands.
    for (const char* focused : {"VList", "EFrDate"}) {
        QApplication::clipboard()->clear();
        Focus(window, focused);
        ExpectMessage("Dane zostały wyeksportowane do schowka");
        Press(window, Qt::Key_Return);
        EXPECT_THAT(QApplication::clipboard()->text().toStdString(), testing::HasSubstr("KOWAL Jan\t")) << focused;
    }

    // Hidden dimensions are neither shown nor told apart: two documents make one row. Until the list is read again
    // the value is not summed, and nothing is printed.
    Booked(1'000, 3'000);
    Click(window, "BtnGrpD");
    Click(window, "BtnGrpC");
    EXPECT_EQ(TextOf(window, "ESumValue"), "");
    EXPECT_EQ(TextOf(window, "ESumTime"), "2:00:00");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESumValue"), "127,5000");
    EXPECT_EQ(ListLines(window), Lines({"KOWAL Jan |  | 06-01-01-CIECIE | Cięcie | 2:50:00 | 127,5000 | 3:30:00 | "
                                        "210,0000 | TJ | 124"}));

    // The sort leaves a column as it is hidden, for the first dimension still shown.
    const ListViewBase& list = Find<ListViewBase>(window, "VList");
    ClickTitle(window, "Pracownik");
    Click(window, "BtnGrpE");
    EXPECT_EQ(list.SortColumn(), 1); // Maszyna
    Click(window, "BtnGrpE");
    ClickTitle(window, "Operacja");
    Click(window, "BtnGrpG");
    EXPECT_EQ(list.SortColumn(), 0); // Pracownik
    Click(window, "BtnGrpG");
    FlushTimers();

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Analiza wykonania operacji", "Za okres: od", "Zlecenie: wszystkie",
                                "Pracownik: wszyscy", "Maszyna: wszystkie", "Kod (nazwa) / Pracownik • Maszyna",
                                "06-01-01-CIECIE (Cięcie) 2:50:00 127,5000", "3:30:00 210,0000",
                                "Razem: 2:50:00 127,5000", "3:30:00 210,0000"}));
    printout.Shot("labour_tool");

    // Grouped by the employee sorted by: each group sums the actual figures over the norm, as the rows stand.
    ClickTitle(window, "Pracownik");
    Click(window, "BtnGroup");
    const Printout grouped = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(grouped.Reads({"Kod (nazwa) / Maszyna", "Dla: KOWAL Jan", "06-01-01-CIECIE (Cięcie) 2:50:00 127,5000",
                               "3:30:00 210,0000", "Ogółem: KOWAL Jan 2:50:00 127,5000", "3:30:00 210,0000",
                               "Razem: 2:50:00 127,5000", "3:30:00 210,0000"}));
    grouped.Shot("labour_tool_grouped");
    ClickTitle(window, "Operacja");
    EXPECT_TRUE(IsChecked(window, "BtnNoGroup"));
    EXPECT_FALSE(IsEnabled(window, "BtnGroup"));
    window.close();
}

// A line whose employee is gone is no row, hidden or not, while the lines of the known employee around it stay:
// 2:00:00 and 90,0000 with 0:25:00 at 45,00, 18,7500.
TEST_F(LabourTool, ALineOfAnEmployeeWhoIsGoneIsNoRow)
{
    Booked(2'500, 7'200);
    const TId gone = Booked(1'000, 3'000);
    Booked(500, 1'500);
    Execute("update operationout set EmployerId=%d where FlowId=%d", Worker + 1'000, gone);
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2U);
    EXPECT_EQ(TextOf(window, "ESumTime"), "2:25:00");
    EXPECT_EQ(TextOf(window, "ESumValue"), "108,7500");
    for (const char* box : {"BtnGrpE", "BtnGrpC", "BtnGrpD"})
        Click(window, box);
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 1U);
    EXPECT_EQ(TextOf(window, "ESumTime"), "2:25:00");
    EXPECT_EQ(TextOf(window, "ESumValue"), "108,7500");
    window.close();
}

// The year so far is read in two halves at once: the lines of January and of March both count, 2:00:00 and 0:50:00,
// and a period that starts after January leaves the January line out.
TEST_F(LabourTool, ALongPeriodCountsTheLinesOfBothItsHalves)
{
    const TId january = Booked(2'500, 7'200);
    Booked(1'000, 3'000);
    Execute("update document set DocDate=%d where Id=(select DocumentId from flow where Id=%d)", ToDay(2026, 1, 5),
            january);
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2U);
    EXPECT_EQ(TextOf(window, "ESumTime"), "2:50:00");
    Type(window, "EFrDate", FormatDate(ToDay(2026, 2, 1)));
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 1U);
    EXPECT_EQ(TextOf(window, "ESumTime"), "0:50:00");
    // Here a one-day period is no warning, only an end before the start.
    Type(window, "EToDate", FormatDate(ToDay(2026, 2, 1)));
    EXPECT_TRUE(IsValid(window, "EToDate"));
    Type(window, "EToDate", FormatDate(ToDay(2026, 1, 31)));
    EXPECT_FALSE(IsValid(window, "EToDate"));
    window.close();
}

// Where a machine's work was shared on a shift, the employee's own time counts, and his share of the planned line:
// 3,001 of 6,250 of the norm's 2:30:00 and 150,0000 is 1:12:01 (4,321.44 s) and 72,0240; his hour at 45,00 is
// 45,0000, 120 % efficient. Without the employee's time the whole line counts.
TEST_F(LabourTool, AShareOfAShiftCountsTheEmployeesOwnTimeAndPart)
{
    const TId executed = Booked(2'500, 7'200);
    Execute("update operationout set Pmr=3,Shift=1,EmployerTime=3600 where FlowId=%d", executed);
    Execute("update operationflow set EmployerCount=3001 where FlowId=(select ReferenceId from flow where Id=%d)",
            executed);
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"KOWAL Jan |  | ZP-2600001-A | RPN/00901/OPR | 06-01-01-CIECIE | Cięcie | 1:00:00 | 45,0000 | "
                     "1:12:01 | 72,0240 | TJ | 120"}));
    Click(window, "BtnNorm");
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"KOWAL Jan |  | ZP-2600001-A | RPN/00901/OPR | 06-01-01-CIECIE | Cięcie | 2:00:00 | 90,0000 | "
                     "2:30:00 | 150,0000 | TJ | 125"}));
    window.close();
}

// The list is read as the window first shows, and a reload keeps the row of the same place selected. Every other row is
// shaded, and a hovered one is not underlined. An order with a contractor, opened from its own window, limits the
// analysis to itself although its look-up cannot show it: 0,500 h of cutting in half an hour at 45,00 is 22,5000
// against the norm's 0:30:00 at 60,00, 30,0000, 100 % efficient.
TEST_F(LabourTool, AReloadKeepsTheSelectedPlaceAndAContractorsOrderIsAnalysedAlone)
{
    Booked(2'500, 7'200);
    const TId other = AddEmployee("NOWAK");
    Execute("update operationout set EmployerId=%d where FlowId=%d", other, Booked(1'000, 3'600));
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    EXPECT_EQ(ListLines(window).size(), 2U);
    const Lines employees = ListCells(window, "Pracownik");
    FocusRow(window, QString::fromStdString(employees[1]));
    Press(window, Qt::Key_F5);
    FlushTimers();
    EXPECT_THAT(FocusedLine(window), testing::StartsWith(employees[1]));
    EXPECT_EQ(CellBackground(window, QString::fromStdString(employees[0]), 6).name(), "#f0f0f0");
    EXPECT_TRUE(HoveringShadesRow(window, QString::fromStdString(employees[0])));
    Shot(window, "labour_tool_hover");
    window.close();

    const TId contracted =
        AddCommision({.ProductId = Card.Frame, .Count = 5'000, .Code = "K", .AgentId = AddAgent("KOOP")});
    const TId planned = AddPlannedLine(
        {.CommisionId = contracted,
         .RequestId = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", contracted),
         .ItemId = Card.Cutting,
         .Count = 1'250,
         .Executed = 500,
         .EmployerId = Worker,
         .Price = 600'000});
    Execute(
        "update operationout set Time=1800,WorkPrice=450000 where FlowId=(select Id from flow where ReferenceId=%d)",
        planned);
    ExpectDialog("TALabourTool", [](QWidget& dialog) {
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "ECommision"), "ZP-2600002-K");
        EXPECT_EQ(ListLines(dialog),
                  Lines({"KOWAL Jan |  | RPN/00903/OPR | 06-01-01-CIECIE | Cięcie | 0:30:00 | 22,5000 | "
                         "0:30:00 | 30,0000 | TJ | 100"}));
        Press(dialog, Qt::Key_Escape);
    });
    ExecuteLabourTool(contracted);
}

// Set-ups are told from the operations per unit, and an execution realising no planned line counts only by its own
// time.
TEST_F(LabourTool, TheBoxesChooseTheOperationsAndTheTimeCounted)
{
    Booked(2'500, 7'200);
    Booked(500, 1'800, true);
    const TId outside = Booked(1'000, 3'600);
    Execute("delete from operationflow where FlowId=(select ReferenceId from flow where Id=%d)", outside);
    ExpectDialog("TALabourTool", [](QWidget& window) {
        FlushTimers();
        // Of one order: orders are neither shown nor told apart.
        EXPECT_TRUE(IsChecked(window, "BtnGrpC"));
        EXPECT_FALSE(IsEnabled(window, "BtnGrpC"));
        EXPECT_THAT(ListCells(window, "Rodzaj"), testing::UnorderedElementsAre("TJ", "TPZ"));
        Click(window, "BtnNorm");
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 3U);
        EXPECT_EQ(TextOf(window, "ESumTime"), "3:30:00");
        Click(window, "BtnFiltrS");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Rodzaj"), testing::ElementsAre("TPZ"));
        Click(window, "BtnFiltrR"); // one of the two stays ticked
        EXPECT_TRUE(IsChecked(window, "BtnFiltrS"));
        Press(window, Qt::Key_Escape);
    });
    ExecuteLabourTool(Order);
}

// The machine filter offers the active machines, and so does its chooser: an inactive one cannot be taken.
TEST_F(LabourTool, TheMachineIsChosenAmongTheActiveOnes)
{
    OrThrow(InsertEngine({.Code = "PILA"}));
    OrThrow(InsertEngine({.Code = "STARA", .Enabled = false}));
    MenuOpeners[TMenuItem::LabourTool]();
    QWidget& window = ShownWindow("TALabourTool");
    ExpectDialog("TAEngines", [](QWidget& picker) {
        FocusRow(picker, "STARA");
        EXPECT_TRUE(RowStyle(picker, "STARA").Italic);
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        FocusRow(picker, "PILA");
        Click(picker, "BtnOk");
    });
    Click(window, "EEngineBtn");
    EXPECT_EQ(TextOf(window, "EEngine"), "PILA");
}

} // namespace
