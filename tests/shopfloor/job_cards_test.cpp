#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/reason_codes.h"
#include "data/production/job_cards.h"
#include "entries/menu.h"
#include "entries/shopfloor.h"
#include "shopfloor/bindings.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <gmock/gmock.h>

namespace {

// A PPN line of 10,000 of which the assignments take some: each shows its own count plus what is left unassigned,
// and is marked red when together they take too much, green when they leave some.
TEST(JobCardRows, AssignmentsShareWhatTheirPlannedLineHasLeft)
{
    const TPRList planned{{.Id = 7, .RequestId = 3, .UnitTime = 3'600, .Count = 10'000}};
    struct Case {
        const char* Story;
        std::vector<TQuantity> Assigned;
        std::vector<TQuantity> Remaining;
        std::vector<int> Marks;
        TSeconds Waiting;
    };
    const Case cases[] = {
        {"none", {}, {}, {}, 36'000},
        {"some left", {3'000, 4'000}, {6'000, 7'000}, {2, 2}, 10'800},
        {"exactly", {6'000, 4'000}, {6'000, 4'000}, {0, 0}, 0},
        {"too much", {6'000, 5'000}, {5'000, 4'000}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        TPRList assignments;
        for (const TQuantity count : c.Assigned)
            assignments.push_back({.Id = 7, .Count = count, .Time = 600});
        const JobCardRows built = BuildJobCardRows({}, planned, assignments);
        std::vector<TQuantity> remaining;
        std::vector<int> marks;
        for (std::size_t i = 0; i < assignments.size(); ++i) {
            remaining.push_back(assignments[i].DisposedCount);
            const auto row = std::ranges::find_if(
                built.Rows, [&](const TPRItem& r) { return r.RowKind == AssignedRow && r.RowIndex == int(i); });
            marks.push_back(row->PlanState);
        }
        EXPECT_EQ(remaining, c.Remaining) << c.Story;
        EXPECT_EQ(marks, c.Marks) << c.Story;
        EXPECT_EQ(built.Waiting, c.Waiting) << c.Story;
        EXPECT_EQ(std::ranges::count(built.Rows, ToAssignRow, &TPRItem::RowKind), c.Waiting > 0 ? 1 : 0) << c.Story;
        EXPECT_EQ(built.Assigned, TSeconds(600 * c.Assigned.size())) << c.Story;
    }
}

// An assignment of an employee and a machine adds the employee's own time to the work time; editing it takes out
// just what was added.
TEST(JobCardRows, AnAssignmentTakesOutOfTheLoadsWhatItAdded)
{
    TChargeNodeList employers{{.Id = 4, .Load = 1'000}};
    TChargeNodeList engines{{.Id = 9}};
    const TPRItem line{.EmployerId = 4, .EngineId = 9, .Time = 3'600, .EmployerTime = 600, .Pmr = 3};
    AddAssignedLoad(employers, engines, line, 1);
    EXPECT_EQ(std::tuple(employers[0].Pending, engines[0].Pending), std::tuple(4'200, 3'600));
    AddAssignedLoad(employers, engines, line, -1);
    EXPECT_EQ(std::tuple(employers[0].Pending, engines[0].Pending), std::tuple(0, 0));
    AddAssignedLoad(employers, engines, {.EmployerId = 5, .Time = 60, .Pmr = 1}, 1); // not loaded on the day
    EXPECT_EQ(employers[0].Pending, 0);
}

class JobCards : public WindowTest, protected CuttingOrder {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        AddCuttingOrder();
    }
};

// 4,000 h of the cutting planned, 1,500 h of it executed today on KOWAL: 1:30:00 booked and 2,500 h still to assign.
TEST_F(JobCards, ThePanelShowsTheDaysWorkWhatIsLeftToAssignAndTheLoads)
{
    PlanCutting(4'000, 1'500);
    MenuOpeners[TMenuItem::OvermanPanel]();
    QWidget& panel = ShownWindow("TAOvermanPanel");
    FlushTimers();
    EXPECT_EQ(ListLines(panel), Lines({"ZP-2600001-A | 10 | Cięcie | 6,000 |  |  | 1:30:00 |  |  |  | KOWAL |  | ",
                                       "ZP-2600001-A | 10 | Cięcie |  |  |  |  | 10,000 | 2:30:00 |  | KOWAL |  | "}));
    EXPECT_EQ(ListLines(panel, "VOther"), Lines({"KOWAL | Jan KOWAL | 1:30:00 |  | 1:30:00"}));
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "1:30:00");
    EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "2:30:00");
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "");
    EXPECT_FALSE(IsEnabled(panel, "BtnOk"));
    EXPECT_FALSE(IsValid(panel, "GEndNewestSum")); // "Przypisanie" is red without assignments

    // The registration date is the working date: it is neither typed nor copied from a context menu.
    Type(panel, "ERegDate", FormatDate(GetSystemDate() - 3));
    EXPECT_EQ(TextOf(panel, "ERegDate"), FormatDate(GetSystemDate()));
    EXPECT_EQ(FindWidget(panel, "ERegDate").contextMenuPolicy(), Qt::NoContextMenu);

    // The day is the documents' date, and no later day than today is booked.
    Type(panel, "EEndDate", FormatDate(Today() + 1));
    EXPECT_EQ(TextOf(panel, "EDocDate"), FormatDate(Today() + 1));
    EXPECT_FALSE(IsValid(panel, "GDocDate"));
    FlushTimers();
    EXPECT_EQ(ListLines(panel).size(), 1U); // nothing was executed tomorrow
    Type(panel, "EEndDate", FormatDate(GetSystemDate()));
    EXPECT_TRUE(IsValid(panel, "GDocDate"));
    FlushTimers();
    Shot(panel, "job_card_panel");

    // "Weryfikuj" withdraws the day's work for the same day; the planned line is open again.
    ExpectDialog("TAOvermanKor", [](QWidget& verification) {
        EXPECT_EQ(ListLines(verification), Lines({"ZP-2600001-A | 10 | Cięcie | 6,000 |  |  | 1:30:00 |  | KOWAL | "}));
        FocusRow(verification, "6,000");
        Press(verification, Qt::Key_Delete);
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        ExpectMessage("Zarejestrowano dokumenty:\rKOR/00001/OPR");
        Press(verification, Qt::Key_F9);
        Press(verification, Qt::Key_Escape);
    });
    Press(panel, Qt::Key_F8);
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "");
    EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "4:00:00");
    EXPECT_EQ(ListLines(panel, "VOther"), Lines({"KOWAL | Jan KOWAL |  |  | "}));
    panel.close();
}

// Two RPN documents of one order and a line booked on a shift; the shift's line cannot be withdrawn here.
// Another workstation books 1,000 h more of the cutting on KOWAL today after the panel has read the day's loads and
// before it lists the day's work: the work listed is what the loads hold, 1:30:00, never the 2:30:00 of the later
// moment beside the load of the earlier.
TEST_F(JobCards, TheDaysWorkAndTheLoadsAreOfOneMoment)
{
    PlanCutting(4'000, 1'500);
    MenuOpeners[TMenuItem::OvermanPanel]();
    QWidget& panel = ShownWindow("TAOvermanPanel");
    FlushTimers();
    WriteBefore("left join defect W on W.Id=X.DefectId", [this] { PlanCutting(2'000, 1'000); });
    Press(panel, Qt::Key_F5);
    FlushTimers();
    EndWrites();
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "1:30:00");
    EXPECT_EQ(ListLines(panel, "VOther"), Lines({"KOWAL | Jan KOWAL | 1:30:00 |  | 1:30:00"}));
    Press(panel, Qt::Key_F5);
    FlushTimers();
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "2:30:00");
    EXPECT_EQ(ListLines(panel, "VOther"), Lines({"KOWAL | Jan KOWAL | 2:30:00 |  | 2:30:00"}));
}

TEST_F(JobCards, TheVerificationWithdrawsByACorrectionOfEachDocument)
{
    const TId first = PlanCutting(4'000, 1'500);
    const TId second = PlanCutting(2'000, 500);
    const TId third = PlanCutting(1'000, 250);
    Execute("update operationout P join flow F on F.Id=P.FlowId set P.Shift=1 where F.ReferenceId=%d", third);
    // A work record kept on a planned line alone is no line of the day.
    Execute("insert into operationout set FlowId=%d,CommisionId=%d,EmployerId=%d,Pmr=1", second, Order, Worker);

    ExpectDialog("TAOvermanKor", [&](QWidget& verification) {
        EXPECT_EQ(ListLines(verification), Lines({"ZP-2600001-A | 10 | Cięcie | 6,000 |  |  | 1:30:00 |  | KOWAL | ",
                                                  "ZP-2600001-A | 10 | Cięcie | 2,000 |  |  | 0:30:00 |  | KOWAL | ",
                                                  "ZP-2600001-A | 10 | Cięcie | 1,000 |  |  | 0:15:00 |  | KOWAL | "}));
        EXPECT_EQ(TextOf(verification, "EEndInlineSum"), "2:15:00");
        FocusRow(verification, "0:15:00");
        EXPECT_FALSE(IsEnabled(verification, "BtnDelete"));
        EXPECT_TRUE(RowStyle(verification, "0:15:00", 7).Italic);
        EXPECT_FALSE(RowStyle(verification, "0:15:00", 8).Italic) << "the employee's code stays plain";

        FocusRow(verification, "1:30:00");
        Press(verification, Qt::Key_Delete);
        FocusRow(verification, "6,000");
        Press(verification, Qt::Key_Delete); // marked once only
        EXPECT_EQ(ListLines(verification).size(), 4U);
        EXPECT_EQ(TextOf(verification, "EEndNewestSum"), "1:30:00");
        EXPECT_EQ(TextOf(verification, "EEndWaitingSum"), "0:45:00");
        FocusRow(verification, "-6,000");
        Press(verification, Qt::Key_Delete); // taken back
        EXPECT_EQ(ListLines(verification).size(), 3U);

        FocusRow(verification, "1:30:00");
        Press(verification, Qt::Key_Delete);
        FocusRow(verification, "0:30:00");
        Press(verification, Qt::Key_Delete);
        EXPECT_EQ(ListLines(verification, "VOther"), Lines({"KOWAL | Jan KOWAL | 2:15:00 | 2:00:00 | 0:15:00"}));
        Shot(verification, "job_card_verification");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        ExpectMessage("Zarejestrowano dokumenty:\rKOR/00001/OPR KOR/00002/OPR");
        Press(verification, Qt::Key_F9);
        EXPECT_EQ(ListLines(verification), Lines({"ZP-2600001-A | 10 | Cięcie | 1,000 |  |  | 0:15:00 |  | KOWAL | "}));
        Press(verification, Qt::Key_Escape);
    });
    ExecuteOvermanKor(0, GetSystemDate());
    EXPECT_EQ(SelectAll<TQuantity>("select DisposedCount from flow where Id in (%s) order by Id",
                                   TDatabaseIdArray{first, second, third}),
              (std::vector<TQuantity>{4'000, 2'000, 750}));
}

// The order's set-up and cutting planned at 60,00 on PPN lines. Stage 10 is assigned to JAN, who has the operation
// and earns 45,00 an hour: 9 good and 1 bad piece of the 25 are 2,500 h of the card, worked in 2 hours.
TEST_F(JobCards, AnAssignmentIsBookedOnAnRpnAndWithdrawnAgain)
{
    const TId jan = AddEmployee("JAN");
    Execute("update employer set StakeL=450000 where Id=%d", jan);
    Execute("insert into employeroperation set EmployerId=%d, VocabularyId=%d", jan, Card.Cutting);
    OrThrow(DefectDictionary.Insert({.Code = "PEK", .Name = "Pęknięcie"}));
    AddPlannedLine(
        {.CommisionId = Order,
         .RequestId = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=5", Order),
         .ItemId = Card.Cutting,
         .Count = 500,
         .NoMul = true,
         .OprNominator = 1'000,
         .OprDenominator = 500,
         .Price = 600'000});
    const TId cutting = AddPlannedLine({.CommisionId = Order,
                                        .RequestId = CuttingRequest,
                                        .ItemId = Card.Cutting,
                                        .Count = 6'250,
                                        .OprNominator = 25'000,
                                        .OprDenominator = 6'250,
                                        .Price = 600'000});
    MenuOpeners[TMenuItem::OvermanPanel]();
    QWidget& panel = ShownWindow("TAOvermanPanel");
    FlushTimers();
    EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "6:45:00");

    // A dialog cancelled leaves no assignment.
    FocusRow(panel, "TPZ");
    ExpectDialog("TAContentRR", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
    Press(panel, Qt::Key_Insert);
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "");
    EXPECT_EQ(ListLines(panel).size(), 2U);

    FocusRow(panel, "6:15:00");
    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EGoodCount"), "25,000");
        EXPECT_EQ(FocusedName(dialog), "EEmployer");
        Type(dialog, "EEmployer", "JAN");
        Type(dialog, "EGoodCount", "9");
        Type(dialog, "EDefectCount", "1");
        Type(dialog, "EDefect", "PEK");
        Type(dialog, "ERealize", "2");
        Click(dialog, "BtnOk");
    });
    Press(panel, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(panel), "ZP-2600001-A | 10 | Cięcie | 10,000 | 1,000 | PEK | 2:00:00 |  |  |  | JAN |  | ↘");
    // An assignment stands out from "Zlecenie" to "TPZ ...", not in the resources' codes.
    EXPECT_TRUE(RowStyle(panel, "↘", 9).Italic && RowStyle(panel, "↘", 9).FixedPitch);
    EXPECT_FALSE(RowStyle(panel, "↘", 10).Italic);
    EXPECT_THAT(ListLines(panel),
                testing::Contains("ZP-2600001-A | 10 | Cięcie |  |  |  |  | 15,000 | 3:45:00 |  |  |  | "));
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "2:00:00");
    EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "4:15:00");
    EXPECT_THAT(ListLines(panel, "VOther"), testing::Contains("JAN | Jan JAN |  | 2:00:00 | 2:00:00"));
    EXPECT_TRUE(IsEnabled(panel, "BtnOk"));
    Shot(panel, "job_card_assigned");

    // Opened again, the dialog counts the assignment once in JAN's day; cancelled, it changes nothing.
    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EEmpWork"), "2:00:00");
        Click(dialog, "BtnCancel");
    });
    Press(panel, Qt::Key_Space);
    EXPECT_THAT(ListLines(panel, "VOther"), testing::Contains("JAN | Jan JAN |  | 2:00:00 | 2:00:00"));
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "2:00:00");

    ExpectMessage("Zarejestrować ?", MsgButton::Yes);
    ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ExpectMessage("Zarejestrowano dokumenty:\rRPN/00001/OPR");
    Press(panel, Qt::Key_F9);
    const TId executed = SelectValue("select Id from flow where ReferenceId=%d", cutting);
    EXPECT_EQ(SelectValue("select Count from flow where Id=%d", executed), 2'500);
    EXPECT_EQ((SelectOne<TSeconds, TMoney, TQuantity>(
                  "select Time,WorkPrice,DefectCount from operationout where FlowId=%d", executed)),
              std::tuple(7'200, 450'000, 250));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", cutting), 3'750);
    EXPECT_THAT(
        ListLines(panel),
        testing::IsSupersetOf({"ZP-2600001-A | 10 | Cięcie | 10,000 | 1,000 | PEK | 2:00:00 |  |  |  | JAN |  | ",
                               "ZP-2600001-A | 10 | Cięcie |  |  |  |  | 15,000 | 3:45:00 |  |  |  | "}));
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "2:00:00");
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "");

    ExpectDialog("TAOvermanKor", [](QWidget& verification) {
        FocusRow(verification, "PEK");
        Press(verification, Qt::Key_Delete);
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        ExpectMessage("Zarejestrowano dokumenty:\rKOR/00001/OPR");
        Press(verification, Qt::Key_F9);
        Press(verification, Qt::Key_Escape);
    });
    Press(panel, Qt::Key_F8);
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", cutting), 6'250);
    EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "6:45:00");
    panel.close();
}

// Work booked elsewhere on the same day shows as soon as the assignments change, whatever the change: each reads the
// day again. 4,000 h planned; elsewhere 0:30:00, then 0:15:00 twice more are executed.
TEST_F(JobCards, EachChangeOfTheAssignmentsReadsTheDayAgain)
{
    PlanCutting(4'000);
    MenuOpeners[TMenuItem::OvermanPanel]();
    QWidget& panel = ShownWindow("TAOvermanPanel");
    FlushTimers();
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "");
    const auto assign = [&](const char* row) {
        FocusRow(panel, row);
        ExpectDialog("TAContentRR", [](QWidget& dialog) {
            Type(dialog, "EEmployer", "KOWAL");
            Type(dialog, "EGoodCount", "4");
            Type(dialog, "ERealize", "1");
            Click(dialog, "BtnOk");
        });
        Press(panel, Qt::Key_Insert);
    };
    assign("4:00:00");
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "1:00:00");

    PlanCutting(2'000, 500);
    ExpectDialog("TAContentRR", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
    Press(panel, Qt::Key_Space); // "Edytuj", cancelled
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "0:30:00");

    PlanCutting(1'000, 250);
    Press(panel, Qt::Key_Delete); // "Wycofaj"
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "0:45:00");
    EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "");

    PlanCutting(1'000, 250);
    assign("4:00:00");
    EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "1:00:00");
    ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
    panel.close();

    // So does each marking on the verification of the day's work.
    ExpectDialog("TAOvermanKor", [&](QWidget& verification) {
        EXPECT_EQ(TextOf(verification, "EEndInlineSum"), "1:00:00");
        PlanCutting(1'000, 500);
        FocusRow(verification, "0:30:00");
        Press(verification, Qt::Key_Delete);
        EXPECT_EQ(TextOf(verification, "EEndInlineSum"), "1:30:00");
        EXPECT_EQ(TextOf(verification, "EEndNewestSum"), "0:30:00");
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Press(verification, Qt::Key_Escape);
    });
    ExecuteOvermanKor(0, GetSystemDate());
}

// Every board reads its work centre from the text of "&Gniazdo": the cutting, of 06-01-01, stands under "06" and
// "06-01", and nothing stands under "07", which no open order's operation has.
TEST_F(JobCards, EveryBoardFiltersByTheTypedWorkCentre)
{
    PlanCutting(4'000, 1'500);
    const auto lists = [](QWidget& board) {
        std::vector<size_t> counts;
        for (const char* typed : {"06", "06-01", "07", ""}) {
            Type(board, "ESlot", typed);
            Press(board, Qt::Key_Tab);
            FlushTimers();
            EXPECT_EQ(TextOf(board, "ESlot"), typed) << board.objectName().toStdString();
            counts.push_back(ListLines(board).size());
        }
        EXPECT_GT(counts[0], 0U) << board.objectName().toStdString();
        EXPECT_EQ(counts, (std::vector<size_t>{counts[0], counts[0], 0, counts[0]}))
            << board.objectName().toStdString();
    };
    for (const auto& [item, name] :
         {std::pair(TMenuItem::WorkPlaning, "TAWorkPlaning"), std::pair(TMenuItem::WorkPlaningKor, "TAWorkPlaningKor"),
          std::pair(TMenuItem::OvermanPanel, "TAOvermanPanel"),
          std::pair(TMenuItem::QualityChecking, "TAQualityChecking")}) {
        MenuOpeners[item]();
        QWidget& board = ShownWindow(name);
        FlushTimers();
        lists(board);
        board.close();
    }
    ExpectDialog("TAOvermanKor", [&](QWidget& verification) {
        lists(verification);
        Press(verification, Qt::Key_Escape);
    });
    ExecuteOvermanKor(0, GetSystemDate());
}

} // namespace
