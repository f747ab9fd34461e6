#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/production/labour_lines.h"
#include "entries/menu.h"
#include "shopfloor/bindings.h"
#include "shopfloor/panel/operation_card.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/list_view.h"

#include <gmock/gmock.h>

#include <map>

namespace {

class WorkerPanel : public WindowTest, protected CuttingOrder {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        AddCuttingOrder();
        Execute("update employer set StakeL=450000 where Id=%d", Worker);
    }
};

// KOWAL may do the cutting alone; NOWAK's line, one planned for nobody and KOWAL's own are open. The boxes say whose
// lines he sees besides his own, and of others' and nobody's only the operations he may do.
TEST_F(WorkerPanel, TheAssignmentBoxesChooseWhoseLinesAreListed)
{
    const TId other = AddEmployee("NOWAK");
    const TId mine = PlanCutting(1'000, 0);
    const TId others = PlanCuttingOf(other, 1'000, 0);
    const TId nobodys = PlanCuttingOf(0, 1'000, 0);
    const TId set_up = AddPlannedLine({.CommisionId = Order, .ItemId = AddItem({.Code = "SPAW"}), .Count = 500});
    Execute("insert into employeroperation set EmployerId=%d, VocabularyId=%d", Worker, Card.Cutting);
    struct Case {
        const char* Boxes;
        bool Mine, Others, Unassigned;
        std::vector<TId> Listed;
    };
    const Case cases[] = {
        {"mine", true, false, false, {mine}},
        // As the box of nobody's lines stands: alone, "Przydzielone innym" lists nobody's lines too.
        {"others", false, true, false, {others, nobodys}},
        {"nobody's", false, false, true, {nobodys}},
        {"mine and others", true, true, false, {mine, others}},
        {"mine and nobody's", true, false, true, {mine, nobodys}},
        {"others and nobody's", false, true, true, {others, nobodys}},
        {"all", true, true, true, {mine, others, nobodys}},
    };
    for (const Case& c : cases) {
        std::vector<TId> listed;
        for (const TPRItem& line : LoadPlannedOperationList({.Worker = WorkerAssignment{.EmployerId = Worker,
                                                                       .Operations = {Card.Cutting},
                                                                       .Mine = c.Mine,
                                                                       .Others = c.Others,
                                                                       .Unassigned = c.Unassigned}}))
            listed.push_back(line.Id);
        EXPECT_EQ(listed, c.Listed) << c.Boxes;
    }
    // Without operations of his own he sees everybody's.
    std::vector<TId> listed;
    for (const TPRItem& line : LoadPlannedOperationList(
             {.Worker = WorkerAssignment{.EmployerId = Worker, .Mine = false, .Unassigned = true}}))
        listed.push_back(line.Id);
    EXPECT_EQ(listed, (std::vector<TId>{nobodys, set_up}));
}

// RPN/00001/OPR realised 2,000 h of the 6,250 h of cutting planned for KOWAL today, in 2 hours. KOWAL starts what
// is left, which prints its card, finishes one detail operation of it in an hour and registers it with his PIN: a
// second RPN, and his receipt of the day shows both.
TEST_F(WorkerPanel, AWorkerStartsFinishesAndRegistersHisOperation)
{
    const TId cutting = PlanCutting(6'250, 2'000);
    const TId foreman = AddRecipient("brygadzista", TMessageKind::RPN);
    ExpectDialog("TAWorkerPanel", [&](QWidget& panel) {
        FlushTimers();
        EXPECT_TRUE(ListLines(panel).empty()); // nobody is logged in
        EXPECT_FALSE(IsValid(panel, "GEmployer"));
        EXPECT_EQ(Find<ListViewBase>(panel, "VList").RowHeight(), 24); // rows a finger can hit
        Type(panel, "EEmployer", "KOWAL");
        EXPECT_EQ(TextOf(panel, "CEmployer"), "KOWAL Jan");
        Type(panel, "EEndDate", FormatDate(GetSystemDate()));
        FlushTimers();
        EXPECT_EQ(ListLines(panel),
                  Lines({"ZP-2600001-A | 10 | Cięcie |  |  |  | 8 |  |  | 2:00:00 | KOWAL |  |  | ",
                         "ZP-2600001-A | 10 | Cięcie | 17 | 4:15:00 |  |  |  |  |  | KOWAL |  |  | "}));
        // A change of the filters empties the list until it is read again.
        Click(panel, "BtnOthers");
        EXPECT_TRUE(ListLines(panel).empty());
        Click(panel, "BtnOthers");
        FlushTimers();
        EXPECT_EQ(ListLines(panel).size(), 2U);
        EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "2:00:00");
        EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "");
        EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "2:00:00");
        EXPECT_FALSE(IsEnabled(panel, "BtnOk"));

        // The start stamps the line once and prints the operation's card with the steel to draw.
        FocusRow(panel, "17");
        const Printout card = CatchPrintout([&] { Press(panel, Qt::Key_F11); });
        EXPECT_TRUE(card.Reads({"Zlecenie ZP-2600001-A", "Karta operacji", "Operacja wystartowana:", "Cięcie",
                                "Lista pobrań materiałów", "STAL", "Pracownik planowany: Jan KOWAL", "DtOp: 17,000",
                                "Wykonano Braki Czas start Czas stop Wykonawcy", "Jan KOWAL", "Zlecający"}));
        card.Shot("operation_card");
        const TSeconds started = SelectValue("select DefaultTime from operationflow where FlowId=%d", cutting);
        EXPECT_GT(started, 0);
        EXPECT_EQ(FocusedLine(panel), "ZP-2600001-A | 10 | Cięcie | 17 | 4:15:00 |  |  |  |  |  | KOWAL |  |  | " +
                                          SecondsToTimeText(started).toStdString());
        Execute("update operationflow set DefaultTime=3600 where FlowId=%d", cutting);
        CatchPrintout([&] { Press(panel, Qt::Key_F11); }); // a second start keeps the first time
        EXPECT_EQ(SelectValue("select DefaultTime from operationflow where FlowId=%d", cutting), 3'600);

        // Cancelled, the dialog leaves nothing finished.
        FocusRow(panel, "17");
        ExpectDialog("TAContentRR", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
        Press(panel, Qt::Key_Insert);
        EXPECT_EQ(ListLines(panel).size(), 2U);

        FocusRow(panel, "17");
        ExpectDialog("TAContentRR", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EGoodCount"), "17,000");
            EXPECT_TRUE(Find<TAutoAdjust>(dialog, "EEmployer").isReadOnly());
            Type(dialog, "EGoodCount", "1");
            Type(dialog, "ERealize", "1");
            Click(dialog, "BtnOk");
        });
        Press(panel, Qt::Key_Insert);
        EXPECT_EQ(FocusedLine(panel),
                  "ZP-2600001-A | 10 | Cięcie |  |  |  | 1 |  |  | 1:00:00 | KOWAL |  | ↘ | 1:00:00");
        EXPECT_THAT(
            ListLines(panel),
            testing::Contains("ZP-2600001-A | 10 | Cięcie | 16 | 4:00:00 |  |  |  |  |  | KOWAL |  |  | 1:00:00"));
        EXPECT_EQ(TextOf(panel, "EEndNewestSum"), "1:00:00");
        EXPECT_EQ(TextOf(panel, "EEndWaitingSum"), "3:00:00");
        EXPECT_TRUE(Find<TAutoAdjust>(panel, "EEmployer").isReadOnly()); // he cannot hand his work to another
        Shot(panel, "worker_panel");
        // A planned row is navy and a finished one green, both bold, up to "Czas kończenia"; the finished one gives
        // its colour to the selection of the list that has the focus, and keeps its italics.
        const QColor navy(0, 0, 128), green(0, 128, 0);
        for (const int column : {0, 3, 4})
            EXPECT_TRUE(CellShows(panel, "16", column, navy)) << column;
        EXPECT_FALSE(CellShows(panel, "16", 10, navy));
        EXPECT_TRUE(RowStyle(panel, "16", 0).Bold && !RowStyle(panel, "16", 0).Italic);
        Focus(panel, "VList");
        EXPECT_THAT(FocusedLine(panel), testing::EndsWith("↘ | 1:00:00"));
        EXPECT_FALSE(CellShows(panel, "↘", 0, green));
        EXPECT_TRUE(RowStyle(panel, "↘", 0).Bold && RowStyle(panel, "↘", 0).Italic);
        Focus(panel, "EEndDate");
        for (const int column : {0, 6, 9})
            EXPECT_TRUE(CellShows(panel, "↘", column, green)) << column;
        EXPECT_FALSE(CellShows(panel, "↘", 10, green));
        // Hovered, a row is shaded but not underlined.
        Focus(panel, "VList");
        EXPECT_TRUE(HoveringShadesRow(panel, "16"));
        Shot(panel, "worker_panel_hover");

        ExpectMessage("Nie odpowiedni PIN");
        Press(panel, Qt::Key_F9);
        Type(panel, "EPin", "1234");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        ExpectDialog("TACheckGenerate", [](QWidget& receipt) {
            // Each order is set off by an empty line.
            QStringList lines = TextOf(receipt, "EText").split('\n');
            for (QString& line : lines)
                line = line.trimmed();
            EXPECT_EQ(lines, QStringList({"Jan KOWAL", "W dniu: " + FormatDate(GetSystemDate()), "", "ZP-2600001-A",
                                          "Rama stalowa (25,000)", "Cięcie", "2:00:00", "Cięcie", "1:00:00",
                                          "Razem:", "3:00:00"}));
            Shot(receipt, "daily_receipt");
            // It prints at once, or, on a workstation without a printer, shows what it would print.
            const Printout printed = CatchPrintout([&] { Click(receipt, "BtnPrint"); });
            EXPECT_TRUE(printed.Reads({"Jan KOWAL", "ZP-2600001-A", "Rama stalowa (25,000)", "Razem:", "3:00:00"}));
            // On paper it keeps the receipt's narrow column, and the day follows its label on the line.
            std::map<QString, QRectF> placed;
            for (const Rpt::Mark& mark : printed.PageAt(1).Marks)
                placed[mark.Text.trimmed()] = mark.Rect;
            const QRectF label = placed["W dniu:"];
            const QRectF day = placed[FormatDate(GetSystemDate())];
            EXPECT_NEAR(day.left(), label.right(), 2.0);
            EXPECT_NEAR(day.center().y(), label.center().y(), 1.0);
            EXPECT_LE(placed["3:00:00"].right() - placed["Razem:"].left(), 60.0);
        });
        Press(panel, Qt::Key_F9);
        EXPECT_EQ(TextOf(panel, "EEndInlineSum"), "3:00:00");
        EXPECT_FALSE(Find<TAutoAdjust>(panel, "EEmployer").isReadOnly());
        Press(panel, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::WorkerPanel]();
    EXPECT_EQ(SelectValue("select count(*) from document where DocType=%d", TDocType::RPN), 2);
    // The other users who follow the RPNs are told of the new one.
    EXPECT_THAT(
        Rows("select M.Kind,M.Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d", foreman),
        testing::ElementsAre(QString("%1|%2")
                                 .arg(int(TMessageKind::RPN))
                                 .arg(SelectValue("select max(Id) from document where DocType=%d", TDocType::RPN))));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", cutting), 4'000);
    EXPECT_EQ((SelectOne<TSeconds, TMoney>("select P.Time,P.WorkPrice from operationout P join flow F on F.Id=P.FlowId"
                                           " where F.ReferenceId=%d and P.Time=3600",
                                           cutting)),
              std::tuple(3'600, 450'000));
}

// Another workstation moves the working date on while KOWAL's finished work waits: the registration date is then
// behind it, which the server would refuse, so "Generuj" waits until the date's button has taken the new one.
TEST_F(WorkerPanel, ARegistrationDateBehindTheWorkingDateHoldsBackTheRegistration)
{
    PlanCutting(6'250);
    const TDay workingDate = GetSystemDate();
    ExpectDialog("TAWorkerPanel", [&](QWidget& panel) {
        Type(panel, "EEmployer", "KOWAL");
        Type(panel, "EEndDate", FormatDate(workingDate));
        FlushTimers();
        FocusRow(panel, "25");
        ExpectDialog("TAContentRR", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        Press(panel, Qt::Key_Insert);
        EXPECT_TRUE(IsValid(panel, "GRegDate"));
        EXPECT_TRUE(IsEnabled(panel, "BtnOk"));

        SetSystemDate(workingDate + 1);
        Press(panel, Qt::Key_F5);
        EXPECT_FALSE(IsValid(panel, "GRegDate"));
        EXPECT_FALSE(IsEnabled(panel, "BtnOk"));

        Focus(panel, "ERegDate");
        Press(panel, Qt::Key_F2); // its button: the working date as it stands now
        EXPECT_EQ(TextOf(panel, "ERegDate"), FormatDate(workingDate + 1));
        EXPECT_TRUE(IsValid(panel, "GRegDate"));
        EXPECT_TRUE(IsEnabled(panel, "BtnOk"));
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Press(panel, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::WorkerPanel]();
}

// KOWAL cut for 10 minutes what the norm gives 2 hours for, and welded for 2,5 hours. His operations sort by their
// names, not their codes, and his work by the time he booked, not by the norm's.
TEST_F(WorkerPanel, OperationsSortByNameAndWorkByTheTimeBooked)
{
    const TId welding = AddItem({.Code = "AAA", .Name = "Zgrzewanie"});
    PlanCutting(6'250, 2'000);
    AddPlannedLine({.CommisionId = Order, .ItemId = welding, .Count = 1'000, .Executed = 1'000, .EmployerId = Worker});
    Execute("update operationout set Time=600 where RequestId=%d", CuttingRequest);
    Execute("update operationout set Time=9000 where RequestId=0");
    ExpectDialog("TAWorkerPanel", [&](QWidget& panel) {
        Type(panel, "EEmployer", "KOWAL");
        Type(panel, "EEndDate", FormatDate(GetSystemDate()));
        FlushTimers();
        ClickTitle(panel, "Operacja");
        EXPECT_EQ(ListCells(panel, "Operacja"), (Lines{"Cięcie", "Cięcie", "Zgrzewanie"}));
        ClickTitle(panel, "Czas wykonania");
        EXPECT_EQ(ListCells(panel, "Czas wykonania"), (Lines{"", "0:10:00", "2:30:00"}));
        Press(panel, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::WorkerPanel]();
}

// The set-up at stage 5 draws no material, and an order without a deadline prints none. The card's title stands out
// from the order above it, its remarks are small print: 21, 17 and 9 pixels of the screen, 15,75, 12,75 and 6,75
// points.
TEST_F(WorkerPanel, AnOperationWithoutMaterialsHasNoListToDraw)
{
    Execute("update commision set EndDate=0, Info='Pilne' where Id=%d", Order);
    const TId setUp = AddPlannedLine({.CommisionId = Order,
                                      .RequestId = SelectValue("select Id from commisionrequest where CommisionId=%d "
                                                               "and Weight=5",
                                                               Order),
                                      .ItemId = Card.Cutting,
                                      .Count = 500,
                                      .EmployerId = Worker,
                                      .NoMul = true});
    const Printout card = CatchPrintout([&] { PrintOperationCard(Order, setUp, Worker); });
    EXPECT_TRUE(card.Reads({"Termin realizacji:", "Brak listy pobrań", "Gniazdo:"}));
    EXPECT_FALSE(card.Text().contains("Data zamknięcia"));
    EXPECT_FALSE(card.Text().contains("Pobrano"));
    std::map<QString, double> points;
    for (const Rpt::Mark& mark : card.PageAt(1).Marks)
        points[mark.Text.trimmed()] = mark.TextFont.Points;
    EXPECT_EQ(points["Karta operacji"], 15.75);
    EXPECT_EQ(points["Zlecenie ZP-2600001-A"], 12.75);
    EXPECT_EQ(points["Pilne"], 6.75);
}

} // namespace
