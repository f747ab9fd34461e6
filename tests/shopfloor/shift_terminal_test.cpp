#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/production/shift_bookings.h"
#include "data/technology/machines.h"
#include "entries/menu.h"
#include "entries/shopfloor.h"
#include "shopfloor/bindings.h"
#include "shopfloor/terminals/shift_terminal_dialogs.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/containers.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace {

// Entries are told apart by their card line; work outside the card has RequestId 0 and is told apart by its planned
// line, so that a second extra operation does not edit the first.
TEST(ShiftRules, PendingEntriesMergeWithTheIntervalAndAddUp)
{
    const TPRList pending{
        {.Id = 11, .RequestId = 0, .EmployerTime = 1'800, .Pmr = 2, .RowKind = NewOperation},
        {.Id = 12, .RequestId = 0, .EmployerTime = 1'200, .Pmr = 2, .RowKind = NewOperation},
        {.Id = 20, .RequestId = 7, .DefectCount = 500, .EmployerTime = 600, .RowKind = Amendment},
    };
    EXPECT_EQ(FindPendingOperation(pending, {.Id = 12}), 1);
    EXPECT_EQ(FindPendingOperation(pending, {.Id = 13}), -1);
    EXPECT_EQ(FindPendingOperation(pending, {.Id = 99, .RequestId = 7}), -1); // an amendment is no new entry
    EXPECT_EQ(NextBreakFlowId(pending), -1);
    EXPECT_EQ(NextBreakFlowId({{.Id = -2}, {.Id = 5}}), -3);

    const TPRList registered{{.Id = 20, .RequestId = 7, .EmployerTime = 3'600, .Pmr = 1, .RowKind = Registered},
                             {.Id = 21, .RequestId = 8, .EmployerTime = 3'600, .Pmr = 2, .RowKind = Registered}};
    const TPRList shown = ShownShiftRows(registered, pending);
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(std::tuple(shown[0].RowIndex, shown[0].EmployerTime, shown[0].DefectCount), std::tuple(2, 600, 500));
    EXPECT_EQ(shown[1].RowIndex, -1);
    EXPECT_EQ(std::tuple(shown[2].Id, shown[2].RowIndex, shown[3].Id), std::tuple(11, 0, 12));

    // 10 + 60 + 30 + 20 minutes in an interval of 120: full, but the worker's own row is not the whole interval.
    const IntervalSums sums = SumInterval(shown, 120);
    EXPECT_EQ(std::tuple(sums.Entered, sums.Left, sums.Blocked), std::tuple(120, 0, true));
    EXPECT_FALSE(SumInterval({{.EmployerTime = 7'200, .Pmr = 1}}, 120).Blocked);

    // Past midnight the start goes on unwrapped and is shown as a time of day; "Czas do" before it is negative.
    EXPECT_EQ(TimeOfDayOf(90'000), 3'600);
    EXPECT_EQ(IntervalMinutesBetween(82'800, 3'600), -1'320);
    EXPECT_EQ(std::tuple(PreviousInterval(0, 2), NextInterval(2, 2)), std::tuple(2, 0));

    // The worker's own rate, else the norm's price per hour of 600 seconds a unit.
    EXPECT_EQ(ShiftWorkPrice({.UnitTime = 600, .Price = 10'0000}, 45'0000), 45'0000);
    EXPECT_EQ(ShiftWorkPrice({.UnitTime = 600, .Price = 10'0000}, 0), 60'0000);
}

// Two bookings of one operation in two slots are one row with both slots; a break is a row of its own.
TEST(ShiftRules, TheReportPivotsTheBookingsOverTheSlots)
{
    const TPRList bookings{
        {.CommisionId = 0, .Name = "Obiad", .TimeStart = 36'000, .Time = 1'800, .EmployerTime = 1'800},
        {.CommisionId = 5,
         .VocabularyId = 3,
         .Count = 1'000,
         .StepText = "10",
         .TimeStart = 21'600,
         .Time = 7'200,
         .EmployerTime = 7'200},
        {.CommisionId = 5,
         .VocabularyId = 3,
         .Count = 500,
         .StepText = "10",
         .TimeStart = 37'800,
         .Time = 3'600,
         .EmployerTime = 2'400},
    };
    const ShiftReport report = BuildShiftReport(bookings);
    EXPECT_EQ(report.Slots, (std::vector<ShiftInterval>{{21'600, 7'200}, {36'000, 1'800}, {37'800, 3'600}}));
    ASSERT_EQ(report.Rows.size(), 2U);
    EXPECT_EQ(report.Rows[0].SlotTimes, (std::vector<TSeconds>{0, 1'800, 0}));
    EXPECT_EQ(report.Rows[1].SlotTimes, (std::vector<TSeconds>{7'200, 0, 2'400}));
    EXPECT_EQ(std::tuple(report.Rows[1].Line.Count, report.Rows[1].Line.EmployerTime), std::tuple(1'500, 9'600));
    EXPECT_EQ(report.Total, 11'400);
}

class ShiftTerminal : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        LogInWith({TRight::ShiftWork});
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        CuttingRequest = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order);
        Worker = AddEmployee("KOWAL");
        Planned = AddPlannedLine({.CommisionId = Order,
                                  .RequestId = CuttingRequest,
                                  .ItemId = Card.Cutting,
                                  .Count = 4'000,
                                  .EmployerId = Worker,
                                  .OprNominator = 25'000,
                                  .OprDenominator = 6'250});
        Execute("insert into breakcode set Code='OBIAD', Name='Przerwa obiadowa'");
    }

    // What a scanner types: F3, the code, Enter.
    static void Scan(QWidget& window, const QString& code)
    {
        ExpectDialog("InputBox", [code](QWidget& box) {
            TypeText(box, code);
            Press(box, Qt::Key_Return);
        });
        Press(window, Qt::Key_F3);
    }

    ShiftKey Key() const { return {Worker, 1, Today()}; }

    FrameCard Card;
    TId Order = 0;
    TId CuttingRequest = 0;
    TId Worker = 0;
    TId Planned = 0;
};

// A badge with PIN signs the worker in; the order card's code chooses the cutting; 1,000 of it in 90 minutes, then a
// break of 30 minutes in the next interval. Deleting the last interval takes the break back, then the operation and
// its RPN by a correction.
TEST_F(ShiftTerminal, AWorkerBooksAnIntervalByScanningAndDeletesItAgain)
{
    const TId foreman = AddRecipient("brygadzista", TMessageKind::RPN);
    ExpectDialog("TAWorkerTerminal", [this](QWidget& terminal) {
        EXPECT_FALSE(IsEnabled(terminal, "BtnOperations"));
        EXPECT_EQ(HintOf(terminal, "EWorker"), "Wybierz z listy lub użyj czytnika kodów kreskowych");
        ExpectMessage("Nie odpowiedni PIN"); // nobody has signed in to delete anything
        Click(terminal, "BtnDeleteInterval");
        // A wrong PIN keeps every command disabled, and says so.
        Scan(terminal, QString("%1.1").arg(Worker));
        Type(terminal, "EInterval", "90");
        EXPECT_FALSE(IsValid(terminal, "GPin"));
        EXPECT_FALSE(IsShown(terminal, "CPinInfo"));
        Type(terminal, "EPIN", "4321");
        EXPECT_FALSE(IsEnabled(terminal, "BtnOperations"));
        EXPECT_TRUE(IsShown(terminal, "CPinInfo"));
        EXPECT_EQ(TextOf(terminal, "CPinInfo"), "Nie odpowiedni PIN");
        Shot(terminal, "shift_terminal_wrong_pin");
        Scan(terminal, QString("%1.2").arg(Worker));
        EXPECT_EQ(TextOf(terminal, "EPIN"), WorkerPin);
        EXPECT_TRUE(IsValid(terminal, "GPin"));
        EXPECT_FALSE(IsShown(terminal, "CPinInfo"));
        EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:00");
        Type(terminal, "EInterval", "90");
        EXPECT_EQ(TextOf(terminal, "ETimeTo"), "07:30");
        EXPECT_TRUE(IsEnabled(terminal, "BtnOperations"));
        EXPECT_FALSE(IsEnabled(terminal, "BtnRegister"));

        ExpectDialog("TAWorkerTerminalOperations",
                     [this](QWidget& chooser) { Scan(chooser, QString("%1.4").arg(CuttingRequest)); });
        ExpectDialog("TAWorkerTerminalEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ETime"), "90");
            EXPECT_EQ(TextOf(editor, "ETodo"), "16,000");
            Type(editor, "EDone", "0,0001");
            EXPECT_FALSE(IsEnabled(editor, "BtnOk")); // nothing to book
            Type(editor, "EDone", "4");
            Type(editor, "EDefects", "1");
            EXPECT_FALSE(IsValid(editor, "GDefect"));
            Type(editor, "EDefects", "0");
            EXPECT_EQ(TextOf(editor, "EGood"), "4,000");
            Shot(editor, "shift_terminal_edit");
            Click(editor, "BtnOk");
        });
        Click(terminal, "BtnOperations");
        EXPECT_EQ(ListLines(terminal), Lines({" | ZP-2600001-A | 10 | Cięcie | 12,000 | 4,000 | 90 |  | "}));
        EXPECT_EQ(TextOf(terminal, "ELeft"), "0");
        EXPECT_EQ(TextOf(terminal, "GBtnEdit"), "<Space>");
        Shot(terminal, "shift_terminal");
        Click(terminal, "BtnRegister");
        EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "07:30");
        ExpectMessage("Można usunąć tylko ostatni interwał"); // the new interval is not booked yet
        Click(terminal, "BtnDeleteInterval");

        Type(terminal, "EInterval", "30");
        ExpectDialog("TABreakCodes", [](QWidget& picker) { Press(picker, Qt::Key_Return); });
        Click(terminal, "BtnBreak");
        EXPECT_EQ(ListLines(terminal), Lines({" |  |  | Przerwa obiadowa |  |  | 30 |  | "}));
        Click(terminal, "BtnRegister");
        Press(terminal, Qt::Key_Escape);
    });
    ExecuteWorkerTerminal();

    EXPECT_EQ(LoadShiftState(Key()).Intervals, (std::vector<ShiftInterval>{{21'600, 5'400}, {27'000, 1'800}}));
    const TPRList booked = LoadIntervalRows(Key(), 21'600);
    ASSERT_EQ(booked.size(), 1U);
    EXPECT_EQ(std::tuple(booked[0].Count, booked[0].EmployerTime), std::tuple(1'000, 5'400));
    EXPECT_EQ(SelectValue("select WorkPrice from operationout where FlowId=%d", booked[0].Id), 30'0000);
    // The interval's RPN is told to those who follow them.
    EXPECT_EQ(Rows("select M.Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d", foreman),
              QStringList{QString::number(SelectValue("select DocumentId from flow where Id=%d", booked[0].Id))});

    // The shift report shows the interval and the break; the break's interval reopens in the terminal, where it is the
    // last one and is deleted; then the first.
    ExpectDialog("TAWorkerTerminalReport", [this](QWidget& report) {
        Scan(report, QString("%1.2").arg(Worker));
        FlushTimers();
        EXPECT_EQ(ListLines(report), Lines({" |  |  | Przerwa obiadowa |  | 30 | 30 | ",
                                            " | ZP-2600001-A | 10 | Cięcie | 90 |  | 90 | 4,000"}));
        EXPECT_EQ(TextOf(report, "ESum"), "02:00");
        // "Edytuj" stands under its key, and the captions are in a small type beside the large one of the edits.
        EXPECT_EQ(TextOf(report, "GBtnEdit"), "<Space>");
        EXPECT_EQ(Find<TGroupCaption>(report, "GShift").Label()->font().pixelSize(), 13);
        EXPECT_EQ(Find<TGroupCaption>(report, "GSum").Label()->font().pixelSize(), 13);
        Shot(report, "shift_report");
        Focus(report, "VList");
        Press(report, Qt::Key_Right);
        ExpectDialog("TAWorkerTerminal", [](QWidget& terminal) {
            EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "07:30");
            EXPECT_EQ(ListLines(terminal), Lines({" |  |  | Przerwa obiadowa |  |  | 30 |  | "}));
            Click(terminal, "BtnPrevious");
            EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:00");
            ExpectMessage("Można usunąć tylko ostatni interwał");
            Click(terminal, "BtnDeleteInterval");
            Click(terminal, "BtnNext");
            Click(terminal, "BtnDeleteInterval");
            EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:00");
            Click(terminal, "BtnDeleteInterval");
            EXPECT_EQ(ListLines(terminal), Lines({}));
            Press(terminal, Qt::Key_Escape);
        });
        Click(report, "BtnEdit");
        EXPECT_EQ(ListLines(report), Lines({}));
        Press(report, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::WorkerTerminalReport]();
    EXPECT_TRUE(LoadShiftState(Key()).Intervals.empty());
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", Planned), 4'000);
    EXPECT_EQ(SelectValue("select count(*) from operationout where EmployerId=%d", Worker), 0);
}

// Entries declared while another worker was chosen stay on show when the worker changes, and are booked for the one
// chosen at registration, at his own rate of 45,00.
TEST_F(ShiftTerminal, ABadgeScannedMeanwhileBooksThePendingWorkForTheNewWorker)
{
    const TId other = AddEmployee("NOWAK");
    Execute("update employer set StakeL=450000 where Id=%d", other);
    Execute("update operationflow set EmployerId=0 where FlowId=%d", Planned);
    ExpectDialog("TAWorkerTerminal", [&](QWidget& terminal) {
        Scan(terminal, QString("%1.2").arg(Worker));
        Type(terminal, "EInterval", "60");
        ExpectDialog("TAWorkerTerminalOperations",
                     [this](QWidget& chooser) { Scan(chooser, QString("%1.4").arg(CuttingRequest)); });
        ExpectDialog("TAWorkerTerminalEdit", [](QWidget& editor) {
            Type(editor, "EDone", "2");
            Click(editor, "BtnOk");
        });
        Click(terminal, "BtnOperations");
        // Esc leaves the entry as it was, without asking whether to keep the change.
        ExpectDialog("TAWorkerTerminalEdit", [](QWidget& editor) {
            Type(editor, "EDone", "3");
            Press(editor, Qt::Key_Escape);
        });
        Click(terminal, "BtnEdit");
        Scan(terminal, QString("%1.2").arg(other));
        EXPECT_EQ(TextOf(terminal, "CWorker"), "NOWAK Jan");
        EXPECT_EQ(ListLines(terminal), Lines({" | ZP-2600001-A | 10 | Cięcie | 14,000 | 2,000 | 60 |  | "}));
        Click(terminal, "BtnRegister");
        EXPECT_EQ(ListLines(terminal), Lines({}));
        Press(terminal, Qt::Key_Escape);
    });
    ExecuteWorkerTerminal();
    EXPECT_EQ(Rows("select EmployerId,WorkPrice from operationout"), QStringList{QString("%1|450000").arg(other)});
}

// Another terminal books the worker's first ten minutes while his break waits: the terminal refuses, stays on the new
// interval, which now starts at 6:10, keeps the 30 minutes typed and the break, and books them there.
TEST_F(ShiftTerminal, ANewIntervalMovedByAnotherTerminalStaysNew)
{
    const TId lunch = SelectValue("select Id from breakcode where Code='OBIAD'");
    ExpectDialog("TAWorkerTerminal", [&](QWidget& terminal) {
        Scan(terminal, QString("%1.2").arg(Worker));
        Type(terminal, "EInterval", "30");
        ExpectDialog("TABreakCodes", [](QWidget& picker) { Press(picker, Qt::Key_Return); });
        Click(terminal, "BtnBreak");
        Execute("insert into operationout set RequestId=%d, EmployerId=%d, BreakId=%d, TimeStart=21600, Time=600, "
                "EmployerTime=600, Shift=1, Pmr=1, OprNominator=1, OprDenominator=1",
                -Today(), Worker, lunch);
        ExpectMessage("Zmienił się czas startu");
        Click(terminal, "BtnRegister");
        EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:10");
        EXPECT_EQ(TextOf(terminal, "EInterval"), "30");
        EXPECT_EQ(TextOf(terminal, "ETimeTo"), "06:40");
        EXPECT_EQ(ListLines(terminal), Lines({" |  |  | Przerwa obiadowa |  |  | 30 |  | "}));
        Click(terminal, "BtnRegister");
        EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:40");
        Press(terminal, Qt::Key_Escape);
    });
    ExecuteWorkerTerminal();
    EXPECT_EQ(LoadShiftState(Key()).Intervals, (std::vector<ShiftInterval>{{21'600, 600}, {22'200, 1'800}}));
}

// The operation's machine is chosen among the active machines: on an inactive one "Akceptuj" stays disabled.
TEST_F(ShiftTerminal, TheMachineIsPickedAmongTheActiveOnes)
{
    LogInWith({TRight::ShiftWork, TRight::TechnologyCardsEdit}); // the machines' list asks for its own right
    OrThrow(InsertEngine({.Code = "PILA", .Name = "Piła taśmowa", .Enabled = true}));
    OrThrow(InsertEngine({.Code = "STARA", .Name = "Piła stara", .Enabled = false}));
    TPRItem item{.Id = Planned,
                 .CommisionId = Order,
                 .VocabularyId = Card.Cutting,
                 .OprNominator = 25'000,
                 .OprDenominator = 6'250,
                 .DisposedCount = 4'000,
                 .Pmr = PmrEmployer | PmrEngine};
    ExpectDialog("TAWorkerTerminalEdit", [](QWidget& editor) {
        ExpectDialog("TAEngines", [](QWidget& picker) {
            FocusRow(picker, "STARA");
            EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
            FocusRow(picker, "PILA");
            EXPECT_TRUE(IsEnabled(picker, "BtnOk"));
            Press(picker, Qt::Key_Escape);
        });
        Focus(editor, "EEngine");
        Press(editor, Qt::Key_F2);
        Press(editor, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteWorkerTerminalEdit(item, TTerminalEditMode::Pending));
}

// A scanned operation takes the last of its lines; the order chosen last opens the chooser next time, and neither an
// emptied field nor a scan of an unknown operation forgets it; F5 without an order shows the worker's lines of all.
TEST_F(ShiftTerminal, TheChooserTakesTheScannedOperationsLastLineAndKeepsTheLastOrder)
{
    const TId second = AddPlannedLine({.CommisionId = Order,
                                       .RequestId = CuttingRequest,
                                       .ItemId = Card.Cutting,
                                       .Count = 2'000,
                                       .EmployerId = Worker});
    const TId otherOrder = AddCommision({.ProductId = Card.Frame, .Count = 5'000});
    const TId otherRequest =
        SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", otherOrder);
    AddPlannedLine({.CommisionId = otherOrder,
                    .RequestId = otherRequest,
                    .ItemId = Card.Cutting,
                    .Count = 1'000,
                    .EmployerId = Worker});

    ExpectDialog("TAWorkerTerminalOperations", [&](QWidget& chooser) {
        EXPECT_EQ(TextOf(chooser, "EOrder"), "");
        EXPECT_TRUE(ListLines(chooser).empty());
        Press(chooser, Qt::Key_F5);
        EXPECT_EQ(ListLines(chooser),
                  Lines({" | 10 | Cięcie |  | 16,000", " | 10 | Cięcie |  | 2,000", " | 10 | Cięcie |  | 1,000"}));
        EXPECT_FALSE(IsEnabled(chooser, "BtnOk")); // no order is chosen
        Scan(chooser, QString("%1.4").arg(CuttingRequest));
    });
    TPRItem chosen;
    ASSERT_TRUE(PickWorkerTerminalOperation(Worker, chosen));
    EXPECT_EQ(chosen.Id, second);

    const QString number = "ZP-2600001-A";
    ExpectDialog("TAWorkerTerminalOperations", [&](QWidget& chooser) {
        EXPECT_EQ(TextOf(chooser, "EOrder"), number);
        FlushTimers();
        EXPECT_EQ(ListLines(chooser), Lines({" | 10 | Cięcie |  | 16,000", " | 10 | Cięcie |  | 2,000"}));
        Type(chooser, "EOrder", "");
        EXPECT_TRUE(ListLines(chooser).empty());
        Scan(chooser, "999999.4");
        EXPECT_EQ(TextOf(chooser, "EOrder"), "");
        Press(chooser, Qt::Key_Escape);
    });
    TPRItem none;
    EXPECT_FALSE(PickWorkerTerminalOperation(Worker, none));
    ExpectDialog("TAWorkerTerminalOperations", [&](QWidget& chooser) {
        EXPECT_EQ(TextOf(chooser, "EOrder"), number);
        Press(chooser, Qt::Key_Escape);
    });
    EXPECT_FALSE(PickWorkerTerminalOperation(Worker, none));
}

} // namespace
