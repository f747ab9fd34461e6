#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/shopfloor.h"
#include "shopfloor/bindings.h"
#include "shopfloor/planning/pending_board.h"
#include "shopfloor/planning/work_planning.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace {

class WorkPlanning : public WindowTest, protected CuttingOrder {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        AddCuttingOrder();
    }

    QWidget& OpenBoard()
    {
        ShowWorkPlaning();
        QWidget& board = ShownWindow("TAWorkPlaning");
        FlushTimers();
        return board;
    }

    // Plans the focused to-plan row for so many products, on KOWAL, who does not have the operation assigned.
    void PlanInDialog(QWidget& board, const QString& products, const QString& shownLoad)
    {
        ExpectDialog("TAIncomePR", [&](QWidget& dialog) {
            Type(dialog, "EDtOp", products);
            Type(dialog, "EEmployer", "KOWAL");
            Click(dialog, "EAcceptEmployer");
            EXPECT_EQ(TextOf(dialog, "EEmployerLoad"), shownLoad);
            Click(dialog, "BtnOk");
        });
        Press(board, Qt::Key_Insert);
    }
};

// The walk-through's order of 25 frames: 0,500 h of set-up and 6,250 h of cutting to plan, 6:45:00 in all.
TEST_F(WorkPlanning, TheBoardSumsWhatIsPlannedAndWhatIsLeftAndPlansIntoThePendingPlan)
{
    QWidget& board = OpenBoard();
    EXPECT_EQ(ListLines(board, "VOther"), Lines({"ZP-2600001-A |  |  | 6:45:00 | Rama stalowa | 25,000 | "}));
    EXPECT_EQ(ListLines(board), Lines({"ZP-2600001-A | 5 | Cięcie |  |  | 1,000 | 0:30:00 | TPZ |  |  | ",
                                       "ZP-2600001-A | 10 | Cięcie |  |  | 25,000 | 6:15:00 |  |  |  | "}));
    EXPECT_EQ(TextOf(board, "EWaitingSum"), "6:45:00");
    EXPECT_EQ(TextOf(board, "EEndWaitingSum"), "6:45:00");
    EXPECT_EQ(TextOf(board, "EEndInlineSum"), "");
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "");
    EXPECT_FALSE(IsEnabled(board, "BtnOk")); // nothing pending

    // 4,000 h of the cutting planned before, 1,500 h of it executed.
    PlanCutting(4'000, 1'500);
    Press(board, Qt::Key_F5);
    EXPECT_EQ(TextOf(board, "EEndInlineSum"), "2:30:00");
    EXPECT_EQ(TextOf(board, "EWaitingSum"), "2:45:00");
    EXPECT_THAT(ListLines(board),
                testing::Contains("ZP-2600001-A | 10 | Cięcie | 10,000 | 2:30:00 |  |  |  | KOWAL |  | "));

    FocusRow(board, "2:15:00");
    PlanInDialog(board, "4", "3:30:00"); // 2:30:00 planned before, and this line
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "1:00:00");
    EXPECT_EQ(TextOf(board, "EEndWaitingSum"), "1:45:00"); // the set-up and the 1,250 h of cutting left
    EXPECT_EQ(FocusedLine(board), "ZP-2600001-A | 10 | Cięcie | 4,000 | 1:00:00 |  |  |  | KOWAL |  | ↘");
    // A pending line stands out from "Zlecenie" to "TPZ ...", not in the resources' codes.
    const CellStyle pending = RowStyle(board, "↘", 7);
    EXPECT_TRUE(pending.Bold && pending.Italic && pending.FixedPitch);
    EXPECT_EQ(pending.Color, QColor(0x00, 0x80, 0x00));
    EXPECT_FALSE(RowStyle(board, "↘", 8).Bold);
    EXPECT_TRUE(IsValid(board, "GDocDate"));

    Type(board, "EDocDate", FormatDate(GetSystemDate() - 32));
    EXPECT_FALSE(IsValid(board, "GDocDate"));
    Type(board, "EDocDate", FormatDate(GetSystemDate() - 31));
    EXPECT_TRUE(IsValid(board, "GDocDate"));
    Shot(board, "work_planning");

    FocusRow(board, "↘");
    Press(board, Qt::Key_Delete);
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "");
    EXPECT_EQ(TextOf(board, "EEndWaitingSum"), "2:45:00");

    // The set-up planned whole and registered on the order's PPN; what is left of the cutting stays to plan.
    FocusRow(board, "TPZ");
    PlanInDialog(board, "1", "3:00:00");
    ExpectMessage("Zarejestrować ?", MsgButton::Yes);
    ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ExpectMessage("Zarejestrowano dokumenty:\rPPN/00001/OPR");
    Press(board, Qt::Key_F9);
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "");
    EXPECT_EQ(TextOf(board, "EEndInlineSum"), "3:00:00"); // 2:30:00 and the set-up's 0:30:00
    EXPECT_EQ(TextOf(board, "EEndWaitingSum"), "2:15:00");
    EXPECT_EQ(SelectValue("select Done from commisionrequest where CommisionId=%d and Weight=5", Order), 500);
    board.close();
}

// On the planning board and the verification alike, the registration date follows the working date: it cannot be
// typed, and offers no menu of its own.
TEST_F(WorkPlanning, TheRegistrationDateOffersNoMenu)
{
    for (const auto& [item, name] : {std::pair{TMenuItem::WorkPlaning, "TAWorkPlaning"},
                                     std::pair{TMenuItem::WorkPlaningKor, "TAWorkPlaningKor"}}) {
        MenuOpeners[item]();
        QWidget& board = ShownWindow(name);
        const auto& date = Find<QLineEdit>(board, "ERegDate");
        EXPECT_TRUE(date.isReadOnly()) << name;
        EXPECT_EQ(date.contextMenuPolicy(), Qt::NoContextMenu) << name;
        board.close();
    }
}

// "Planuj" proposes what is still open of the card line, and the proposal is saved as it stands.
TEST_F(WorkPlanning, AProposalIsSavedAsItStands)
{
    QWidget& board = OpenBoard();
    FocusRow(board, "TPZ");
    ExpectDialog("TAIncomePR", [](QWidget& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Click(dialog, "BtnOk");
    });
    Press(board, Qt::Key_Insert);
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "0:30:00");
    ExpectMessage("Dane nie zostały zapisane.", MsgButton::No);
    board.close();
}

} // namespace

namespace {

// Two PPN lines of the order are still open; marking them withdraws them by a correction of each document.
TEST_F(WorkPlanning, TheVerificationWithdrawsMarkedLinesByACorrectionOfEachDocument)
{
    const TId first = PlanCutting(4'000, 1'500);
    const TId second = PlanCutting(1'000);
    MenuOpeners[TMenuItem::WorkPlaningKor]();
    QWidget& board = ShownWindow("TAWorkPlaningKor");
    FlushTimers();
    EXPECT_EQ(ListLines(board), Lines({"ZP-2600001-A | 10 | Cięcie | 10,000 |  | 2:30:00 |  | KOWAL | ",
                                       "ZP-2600001-A | 10 | Cięcie | 4,000 |  | 1:00:00 |  | KOWAL | "}));
    EXPECT_EQ(TextOf(board, "EEndInlineSum"), "3:30:00");
    EXPECT_EQ(ListLines(board, "VOther"), Lines({"KOWAL | Jan KOWAL | 3:30:00 |  | 3:30:00"}));

    FocusRow(board, "1:00:00");
    Press(board, Qt::Key_Delete);
    FocusRow(board, "1:00:00"); // the planned line again: it is marked once only
    Press(board, Qt::Key_Delete);
    EXPECT_EQ(ListLines(board).size(), 3U);
    EXPECT_EQ(TextOf(board, "EEndNewestSum"), "1:00:00");
    EXPECT_EQ(TextOf(board, "EEndWaitingSum"), "2:30:00");
    EXPECT_EQ(ListLines(board, "VOther"), Lines({"KOWAL | Jan KOWAL | 3:30:00 | 1:00:00 | 2:30:00"}));
    // A withdrawal stands out from "Zlecenie" to "TPZ ...", not in the resources' codes.
    const CellStyle withdrawn = RowStyle(board, "-4,000", 6);
    EXPECT_TRUE(withdrawn.Bold && withdrawn.Italic && withdrawn.FixedPitch);
    EXPECT_EQ(withdrawn.Color, QColor(Qt::red));
    EXPECT_FALSE(RowStyle(board, "-4,000", 7).Bold);
    EXPECT_EQ(board.minimumSize(), QSize(800, 500));
    Type(board, "EEndDate", "2099-12-31");
    EXPECT_EQ(CaptionColorOf(board, "VList"), QColor(Qt::red)) << "while the reload waits";
    FlushTimers();
    EXPECT_TRUE(IsValid(board, "VList"));
    FocusRow(board, "-4,000");
    Press(board, Qt::Key_Delete); // taken back
    EXPECT_EQ(ListLines(board).size(), 2U);

    FocusRow(board, "2:30:00");
    Press(board, Qt::Key_Delete);
    FocusRow(board, "1:00:00");
    Press(board, Qt::Key_Delete);
    Shot(board, "load_verification");
    ExpectMessage("Zarejestrować ?", MsgButton::Yes);
    ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ExpectMessage("Zarejestrowano dokumenty:\rKOR/00001/OPR KOR/00002/OPR");
    Press(board, Qt::Key_F9);
    EXPECT_THAT(ListLines(board), testing::IsEmpty());
    EXPECT_EQ(SelectValue("select sum(DisposedCount) from flow where Id in (%s)", TDatabaseIdArray{first, second}), 0);
    EXPECT_EQ(SelectValue("select Done from commisionrequest where Id=%d", CuttingRequest), 1'500);
    board.close();
}

// A withdrawal marked while "Generuj" cannot run: closing offers only to drop it or to stay, never a save that would
// keep the window open without a word.
TEST_F(WorkPlanning, ClosingWhileGeneratingCannotRunOffersNoSave)
{
    PlanCutting(1'000);
    MenuOpeners[TMenuItem::WorkPlaningKor]();
    QWidget& board = ShownWindow("TAWorkPlaningKor");
    FlushTimers();
    FocusRow(board, "1:00:00");
    Press(board, Qt::Key_Delete);
    Type(board, "EDocDate", FormatDate(Today() + 30));
    EXPECT_FALSE(IsEnabled(board, "BtnOk"));
    const auto answer = [](MsgButton button) {
        ExpectDialog("TMsgDialog", [button](QWidget& message) {
            const QButtonGroup& buttons = *message.findChild<QButtonGroup*>();
            EXPECT_EQ(buttons.button(int(MsgButton::Yes)), nullptr);
            buttons.button(int(button))->click();
        });
    };
    answer(MsgButton::Cancel);
    board.close();
    EXPECT_TRUE(board.isVisible());
    answer(MsgButton::No);
    board.close();
    EXPECT_FALSE(board.isVisible());
}

} // namespace

namespace {

// The order's service plans it alone; a closed order is refused.
TEST_F(WorkPlanning, AnOrderIsPlannedAloneUnlessItIsClosed)
{
    AddCommision({.ProductId = Card.Frame, .Count = 5'000});
    ExpectDialog("TAWorkPlaning", [](QWidget& board) {
        FlushTimers();
        EXPECT_EQ(ListCells(board, "Zlecenie", "VOther"), Lines({"ZP-2600001-A"}));
        Press(board, Qt::Key_Escape);
    });
    ExecuteWorkPlaning(Order);

    Execute("update commision set CloseDate=%d where Id=%d", GetSystemDate(), Order);
    ExpectMessage("Planowanie na zamknięte zlecenie nie jest możliwe");
    ExecuteWorkPlaning(Order);
}

} // namespace

namespace {

// Planning adds its pending lines to the stored load; the verification's hint shows what stands after withdrawing.
TEST(PendingBoardLoads, PendingLinesAddToTheLoadAndWithdrawalsTakeFromIt)
{
    const TChargeNodeList loads{{.Id = 3, .Load = 9'000, .Pending = 3'600}, {.Id = 7, .Load = 1'800}};
    EXPECT_EQ(std::tuple(BoardLoad(loads, 3), StandingLoad(loads, 3)), std::tuple(12'600, 5'400));
    EXPECT_EQ(std::tuple(BoardLoad(loads, 7), StandingLoad(loads, 7)), std::tuple(1'800, 1'800));
    EXPECT_EQ(std::tuple(BoardLoad(loads, 5), StandingLoad(loads, 5)), std::tuple(0, 0));
}

} // namespace
