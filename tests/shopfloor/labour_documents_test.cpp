#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "core/sql/engine.h"
#include "data/admin/state.h"
#include "data/dictionaries/reason_codes.h"
#include "data/documents/document_header.h"
#include "data/items/stock_cards.h"
#include "data/production/labour_lines.h"
#include "data/production/production_orders.h"
#include "data/technology/machines.h"
#include "entries/messages.h"
#include "production/bindings.h"
#include "shopfloor/bindings.h"
#include "shopfloor/labour/executed_labour_window.h"
#include "shopfloor/labour/execution_line_dialog.h"
#include "shopfloor/labour/planned_labour_window.h"
#include "shopfloor/labour/planning_line_dialog.h"
#include "shopfloor/labour/planning_line_rules.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/documents.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/lookup_edit.h"
#include "warehouse/printouts/document_printouts.h"

#include <QTest>

using testing::ElementsAre;

namespace {

class LabourWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        BindDocumentPrintouts();
        Stock = StockOf(TStockType::OPR);
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    // JAN does the cutting at 45,00 an hour; a crack is a defect.
    TId AddCutter()
    {
        const TId employee = AddEmployee("JAN");
        Execute("update employer set StakeL=450000 where Id=%d", employee);
        Execute("insert into employeroperation set EmployerId=%d, VocabularyId=%d", employee, Card.Cutting);
        OrThrow(DefectDictionary.Insert({.Code = "PEK", .Name = "Pęknięcie"}));
        return employee;
    }

    TId PlanOrder()
    {
        return OrThrow(RegisterPR(
            {.StockId = Stock, .CommisionId = Order, .Lines = LoadCardOperationsOf({.CommisionIds = {Order}})}));
    }

    // The last line of a PPN: the card's cutting stage.
    static TId StageLineOf(TId planned) { return SelectValue("select max(Id) from flow where DocumentId=%d", planned); }

    // An RPN of `count` of the cutting stage at 60,0000.
    TId ExecuteStage(TId stageLine, TQuantity count)
    {
        return OrThrow(
            RegisterRR({.DocType = TDocType::RPN,
                        .StockId = Stock,
                        .CommisionId = Order,
                        .Lines = {{.Id = stageLine, .VocabularyId = Card.Cutting, .Count = count, .Price = 600'000}}}));
    }

    TId Stock = 0;
    FrameCard Card;
    TId Order = 0;
};

} // namespace

// Planning the whole order: the set-up 0,500 h and the 6,250 h of stage 10, both at 60,0000, on PPN number 1.
TEST_F(LabourWindows, TheOrderIsPlannedAutomaticallyAndRegistered)
{
    ExpectDialog("TADocPR", [&](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"0,500", "6,250"}));
        EXPECT_EQ(ListCells(window, "Cena"), Lines({"60,0000", "60,0000"}));
        EXPECT_EQ(TextOf(window, "ESum"), "405,0000");
        EXPECT_EQ(TextOf(window, "ENumber"), "#####");
        EXPECT_TRUE(IsEnabled(window, "BtnOk"));
        Shot(window, "ppn_planned");
        ExpectRegistration(TDocType::PPN);
        const Printout printout = CatchPrintout([&] { Click(window, "BtnOk"); });
        EXPECT_TRUE(printout.Reads({"Dokument: PPN/00001/OPR", "Zlecenie: ZP-2600001-A", "Indeks: 02-01-01-RAMA",
                                    "Lp Indeks Nazwa J.m. Ilość Cena Wartość",
                                    "1 06-01-01-CIECIE Cięcie h 0,500 60,0000 30,0000",
                                    "2 06-01-01-CIECIE Cięcie h 6,250 60,0000 375,0000", "Razem: 405,0000", "Podstawa",
                                    "Wystawił dnia", "Ostatnia"}));
        EXPECT_FALSE(printout.Text().contains("Odebrał"));
        EXPECT_EQ(printout.BarCodes(), QStringList{ZeroPadInt(Order, 10)});
        printout.Shot("ppn_printout");
        EXPECT_EQ(TextOf(window, "ENumber"), "00001");
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
        EXPECT_EQ(ListCells(window, "Wartość"), Lines({"30,0000", "375,0000"}));
        Shot(window, "ppn_registered");
        Click(window, "BtnCancel");
    });
    const std::optional<TId> id = EditDocPRForCommision(Stock, Order);
    ASSERT_TRUE(id);
    EXPECT_THAT(Rows("select Count,Price from flow where DocumentId=%d order by Id", *id),
                ElementsAre("500|600000", "6250|600000"));
    EXPECT_EQ(SelectValue("select sum(Done) from commisionrequest where CommisionId=%d and VocabularyId=%d", Order,
                          Card.Cutting),
              6'750);
}

// A deleted line leaves the focus on the line that moves up into its place, and the last one on the first line.
TEST_F(LabourWindows, ADeletedLineHandsTheFocusToTheNextLineOrAfterTheLastToTheFirst)
{
    AddItem({.Kind = TIndexKind::Operation, .Code = "PRASA", .Name = "Prasowanie", .Unit = "h", .Price = 100'000});
    OrThrow(OprRepeatDictionary.Insert({.Code = "POPR", .Name = "Poprawka", .Enabled = true}));
    ExpectDialog("TADocPR", [&](QWidget& window) {
        ExpectDialog("TAIncomePR", [](QWidget& dialog) {
            Type(dialog, "EVoc", "06-01-01-PRASA");
            Type(dialog, "ERepeat", "POPR");
            Type(dialog, "EDtOp", "1");
            Type(dialog, "ENorm", "1");
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAIncomePR", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
        Press(window, Qt::Key_Insert);
        ASSERT_EQ(ListCells(window, "Ilość"), Lines({"0,500", "6,250", "1,000"}));
        FocusRow(window, "1,000");
        Press(window, Qt::Key_Delete);
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("0,500"));
        Press(window, Qt::Key_Delete);
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("6,250"));
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EditDocPRForCommision(Stock, Order);
}

// Both carry their order's bar code. An RPN hands over what was done, so it is signed for three times; an order
// without a product still prints its number, and has no product to print.
TEST_F(LabourWindows, LabourDocumentsPrintTheirOrderAndLines)
{
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    const TId done = ExecuteStage(stageLine, 2'500);
    const TId service = AddCommision({.Kind = TCommType::NonProduction, .Code = "B"});
    const TId unplanned = OrThrow(
        RegisterPR({.StockId = Stock,
                    .CommisionId = service,
                    .Lines = {{.Id = Card.Cutting, .VocabularyId = Card.Cutting, .Count = 1'000, .Price = 450'000}}}));

    const Printout rpn = CatchPrintout([&] { PrintDocRR(done); });
    EXPECT_TRUE(rpn.Reads({"Dokument: RPN/00001/OPR", "Zlecenie: ZP-2600001-A", "Indeks: 02-01-01-RAMA",
                           "1 06-01-01-CIECIE Cięcie h 2,500 60,0000 150,0000", "Razem: 150,0000", "Wystawił dnia",
                           "Wydał dnia", "Odebrał dnia", "Ostatnia"}));
    EXPECT_EQ(rpn.BarCodes(), QStringList{ZeroPadInt(Order, 10)});
    rpn.Shot("rpn_printout");

    Execute("insert into documentemployer set DocumentId=%d, EmployerId=%d", unplanned, AddEmployee("JAN"));
    const Printout ppn = CatchPrintout([&] { PrintDocPR(unplanned); });
    EXPECT_TRUE(ppn.Reads({"Dokument: PPN/00002/OPR", "Zlecenie: ZN-2600002-B", "Pracownik: (JAN) JAN Jan",
                           "1 06-01-01-CIECIE Cięcie h 1,000 45,0000 45,0000", "Razem: 45,0000"}));
    EXPECT_FALSE(ppn.Text().contains("Indeks:"));
}

// Viewing documents is not enough to register one: that takes the right to edit them in the warehouse.
TEST_F(LabourWindows, RegisteringAsksForTheRightToEditDocuments)
{
    LogInWith({TRight::DocumentsView});
    ExpectDialog("TADocPR", [&](QWidget& window) {
        ExpectRightsRefusal();
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ENumber"), "#####");
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EXPECT_FALSE(EditDocPRForCommision(Stock, Order));
    EXPECT_EQ(SelectValue("select count(*) from document"), 0);
}

// The planner types products and gets the quantity from the card line, or the other way round.
TEST(PlanningLineRules, ProductsAndQuantityFollowEachOtherThroughTheCard)
{
    struct Case {
        bool NoMul;
        TQuantity Products, Count;
    };
    // An order for 50 whose card line holds 100 hours, a quarter of them the employee's.
    for (const Case& c : {Case{false, 10'000, 20'000}, Case{true, 1'000, 100'000}, Case{false, 50'000, 100'000}}) {
        PlanningLine line(50'000);
        line.LinkCard({.RequestId = 7, .ItemId = 3, .Count = 100'000, .Waste = 25'000, .NoMul = c.NoMul, .Pmr = 3});
        line.SetDetailOperations(c.Products);
        EXPECT_EQ(line.Count(), c.Count) << c.Products;
        EXPECT_EQ(line.EmployerCount(), c.Count / 4) << c.Products;
        line.SetCount(c.Count);
        EXPECT_EQ(line.DetailOperations(), c.Products);
    }
}

TEST(PlanningLineRules, ALinkedLineStartsWithWhatIsOpenAndItsShareOfIt)
{
    PlanningLine line(25'000);
    line.LinkCard({.RequestId = 7, .ItemId = 3, .Count = 4'000, .Waste = 2'000, .Done = 3'000, .Pmr = 3});
    EXPECT_EQ(line.Count(), 1'000);
    EXPECT_EQ(line.EmployerCount(), 500);
    // A line of its own quantity keeps it when it is opened again.
    TPRItem saved;
    line.SetCount(800);
    line.SetEmployerCount(300);
    line.SaveTo(saved);
    EXPECT_EQ(saved.RequestId, 7);
    EXPECT_EQ(saved.OprNominator, 25'000);
    EXPECT_EQ(saved.OprDenominator, 4'000);
    PlanningLine reopened(25'000);
    reopened.Load(saved, PlanningCardLine{.RequestId = 7, .ItemId = 3, .Count = 4'000, .Waste = 2'000, .Pmr = 3});
    EXPECT_EQ(reopened.Count(), 800);
    EXPECT_EQ(reopened.EmployerCount(), 300);
}

// Outside the card a reason and products are required, a machine in the modes that need one, a price unless zero is
// accepted; the employee's share of a line on both is kept when it is opened again.
TEST(PlanningLineRules, ALineOutsideTheCardIsSavedOnlyWhenComplete)
{
    PlanningLine line(25'000);
    line.SetItem(3, 3'600);
    line.SetCount(2'000);
    line.SetPrice(600'000);
    EXPECT_FALSE(line.CanSave()); // neither reason nor products
    line.SetRepeat(5);
    line.SetDetailOperations(4'000);
    EXPECT_TRUE(line.CanSave());
    EXPECT_EQ(line.Time(), 7'200);
    line.SetPmr(3);
    EXPECT_FALSE(line.CanSave()); // no machine
    line.SetEngine(9, false);
    EXPECT_FALSE(line.CanSave());
    line.AcceptEngine();
    EXPECT_TRUE(line.CanSave());
    line.SetEmployer(4, false);
    EXPECT_FALSE(line.CanSave());
    line.AcceptEmployer();
    line.SetPrice(0);
    EXPECT_FALSE(line.CanSave());
    line.SetAcceptZeroPrice(true);
    EXPECT_TRUE(line.CanSave());

    line.SetEmployerCount(500);
    EXPECT_EQ(line.EmployerLoad(3'600), 3'600 + 1'800);
    EXPECT_EQ(line.EngineLoad(100), 100 + 7'200);
    TPRItem saved;
    line.SaveTo(saved);
    EXPECT_EQ(saved.EmployerCount, 500);
    EXPECT_EQ(saved.OprNominator, 4'000);
    EXPECT_EQ(saved.OprDenominator, 2'000);
    PlanningLine reopened(25'000);
    reopened.Load(saved, std::nullopt);
    EXPECT_EQ(reopened.EmployerCount(), 500);
    EXPECT_EQ(reopened.DetailOperations(), 4'000);
}

// "Wstaw" on a card operation opens the line, of a fixed size, on what is still open; typing products sets the quantity
// and the time.
TEST_F(LabourWindows, ACardOperationIsPlannedInPartThroughTheLineDialog)
{
    ExpectDialog("TADocPR", [&](QWidget& window) {
        Type(window, "ECommision", "ZP-2600001-A");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "6,250"}));
        ExpectDialog("TAIncomePR", [](QWidget& dialog) {
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog keeps its size";
            EXPECT_EQ(TextOf(dialog, "ENorm"), "6,250");
            EXPECT_EQ(TextOf(dialog, "EDtOp"), "25,000");
            EXPECT_EQ(TextOf(dialog, "EStep"), "10");
            EXPECT_EQ(TextOf(dialog, "ETime"), "6:15:00");
            EXPECT_FALSE(IsEnabled(dialog, "ENormBtn"));
            Type(dialog, "EDtOp", "10");
            EXPECT_EQ(TextOf(dialog, "ENorm"), "2,500");
            EXPECT_EQ(TextOf(dialog, "ETime"), "2:30:00");
            Shot(dialog, "ppn_line");
            Click(dialog, "BtnOk");
        });
        DoubleClickRow(window, "6,250", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"2,500"}));
        EXPECT_EQ(TextOf(window, "ESum"), "150,0000");
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EXPECT_FALSE(EditDocPR(Stock, 0));
}

// Planning's chooser accepts every machine, an inactive one too, and so shows every one as acceptable.
TEST_F(LabourWindows, APlannedLineTakesAnyMachineFromItsChooser)
{
    LogInWith({TRight::DocumentsEdit, TRight::TechnologyCardsEdit}); // the machines' list asks for its own right
    OrThrow(InsertEngine({.Code = "PILA", .Enabled = true}));
    OrThrow(InsertEngine({.Code = "STARA", .Enabled = false}));
    TPRList lines;
    ExpectDialog("TAIncomePR", [](QWidget& dialog) {
        Type(dialog, "EVoc", "06-01-01-CIECIE");
        Choose(dialog, "EPmr", "PM - pracownik oraz maszyna");
        ExpectDialog("TAEngines", [](QWidget& picker) {
            FocusRow(picker, "STARA");
            EXPECT_TRUE(RowStyle(picker, "STARA").Bold);
            EXPECT_TRUE(IsEnabled(picker, "BtnOk"));
            EXPECT_TRUE(RowStyle(picker, "PILA").Bold);
            Press(picker, Qt::Key_Return);
        });
        Focus(dialog, "EEngine");
        Press(dialog, Qt::Key_F2);
        // The look-up offers the active machines; the one taken from the chooser stands in it all the same.
        EXPECT_EQ(TextOf(dialog, "EEngine"), "STARA");
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteIncomePR({.CommisionId = Order, .StockId = Stock, .Lines = &lines}));
}

// Linking a card line shows its operation as if it had been chosen, with its price and its machine; dropping the link
// again keeps the reason typed for the work outside the card. An employee's line has no machine to type.
TEST_F(LabourWindows, ALinkedCardLineBringsItsOperationsPriceAndDroppingItKeepsTheReason)
{
    BindProductionEntries();
    const TId saw = OrThrow(InsertEngine({.Code = "PILA", .Name = "Piła", .Enabled = true}));
    Execute("insert into engineoperation set EngineId=%d, VocabularyId=%d, DefaultEngine=1", saw, Card.Cutting);
    AddItem({.Kind = TIndexKind::Operation, .Code = "PRASA", .Name = "Prasowanie", .Unit = "h", .Price = 100'000});
    const TId again = OrThrow(OprRepeatDictionary.Insert({.Code = "POPR", .Name = "Poprawka", .Enabled = true}));
    TPRList lines;
    ExpectDialog("TAIncomePR", [](QWidget& dialog) {
        EXPECT_TRUE(Find<TAutoAdjust>(dialog, "EEngine").isReadOnly());
        Type(dialog, "EVoc", "06-01-01-PRASA");
        Type(dialog, "ERepeat", "POPR");
        EXPECT_EQ(TextOf(dialog, "EPrice"), "10,0000");
        ExpectDialog("TACommisionContain", [](QWidget& card) {
            FocusRow(card, "10");
            Click(card, "BtnOk");
        });
        Click(dialog, "BtnCard");
        EXPECT_EQ(TextOf(dialog, "EVoc"), "06-01-01-CIECIE");
        EXPECT_EQ(TextOf(dialog, "EPrice"), "60,0000");
        EXPECT_EQ(TextOf(dialog, "EEngine"), "PILA");
        Click(dialog, "BtnReset");
        EXPECT_EQ(TextOf(dialog, "ERepeat"), "POPR");
        EXPECT_TRUE(IsValid(dialog, "ERepeat"));
        EXPECT_TRUE(Find<TAutoAdjust>(dialog, "EEngine").isReadOnly());
        Click(dialog, "BtnOk");
    });
    ASSERT_TRUE(ExecuteIncomePR({.CommisionId = Order, .StockId = Stock, .Lines = &lines}));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].RequestId, 0);
    EXPECT_EQ(lines[0].OprRepeatId, again);
    EXPECT_EQ(lines[0].RepeatCode, "POPR");
    EXPECT_EQ(lines[0].Price, 600'000);
    EXPECT_EQ(lines[0].EngineId, saw);
}

// "Wstaw", clicked or pressed by its key while an open line is focused, takes that line as a double click does: into a
// PPN and an RPN through their line dialogs, into a PPN correction whole (6,250 withdrawn).
TEST_F(LabourWindows, WstawTakesTheFocusedOpenLine)
{
    const auto wstaw = [](QWidget& window, bool byKey) {
        FocusRow(window, "6,250", "VOther");
        if (byKey) {
            // A button's key presses it once its short animation has run.
            Press(window, Qt::AltModifier | Qt::Key_W);
            QTest::qWait(300);
        } else {
            Click(window, "BtnDrop");
        }
    };
    const bool ways[] = {false, true};
    for (const bool byKey : ways) {
        SCOPED_TRACE(byKey ? "key" : "click");
        ExpectDialog("TADocPR", [&](QWidget& window) {
            Type(window, "ECommision", "ZP-2600001-A");
            ExpectDialog("TAIncomePR", [](QWidget& dialog) {
                Type(dialog, "EDtOp", "25");
                Click(dialog, "BtnOk");
            });
            wstaw(window, byKey);
            EXPECT_EQ(ListCells(window, "Ilość"), Lines({"6,250"}));
            ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
            Click(window, "BtnCancel");
        });
        EditDocPR(Stock, 0);
    }
    const TId planned = PlanOrder();
    for (const bool byKey : ways) {
        SCOPED_TRACE(byKey ? "key" : "click");
        ExpectDialog("TADocRR", [&](QWidget& window) {
            Type(window, "ECommision", "ZP-2600001-A");
            ExpectDialog("TAContentRR", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
            wstaw(window, byKey);
            ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
            Click(window, "BtnCancel");
        });
        EditDocRR(Stock, 0);
        ExpectDialog("TADocPRQ", [&](QWidget& window) {
            wstaw(window, byKey);
            EXPECT_EQ(ListCells(window, "Ilość"), Lines({"-6,250"}));
            ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
            Click(window, "BtnCancel");
        });
        EditDocPRQ(planned, true);
    }
}

// Each labour window opens with the focus where its work begins: a new document on its order, a new correction on the
// lines that it can take over, with "Wstaw" ready for the first of them, a registered document on its lines.
TEST_F(LabourWindows, EachLabourWindowOpensWithTheFocusWhereItsWorkBegins)
{
    const TId planned = PlanOrder();
    const TId done = ExecuteStage(StageLineOf(planned), 2'500);
    const struct {
        const char* Window;
        std::function<void()> Open;
        const char* Focused;
        bool WstawReady;
    } cases[] = {
        {"TADocPR", [&] { EditDocPR(Stock, 0); }, "ECommision", false},
        {"TADocRR", [&] { EditDocRR(Stock, 0); }, "ECommision", false},
        {"TADocPRQ", [&] { EditDocPRQ(planned, true); }, "VOther", true},
        {"TADocRRQ", [&] { EditDocRRQ(done, true); }, "VOther", true},
        {"TADocPR", [&] { EditDocPR(Stock, planned); }, "VList", false},
        {"TADocRR", [&] { EditDocRR(Stock, done); }, "VList", false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.Window) + " on " + one.Focused);
        ExpectDialog(one.Window, [&](QWidget& window) {
            EXPECT_EQ(FocusedName(window), one.Focused);
            EXPECT_EQ(IsEnabled(window, "BtnDrop"), one.WstawReady);
        });
        one.Open();
    }
}

// What is not realised yet is withdrawn whole, a line taken twice once, and given back to the card.
TEST_F(LabourWindows, ACorrectionWithdrawsWhatIsStillOpen)
{
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    ExecuteStage(stageLine, 2'500);

    // Three days on, a new correction is dated as the PPN was registered.
    const TDay registered = GetSystemDate();
    SetSystemDate(registered + 3);
    ExpectDialog("TADocPRQ", [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "ERegDate"), FormatDate(registered + 3));
        EXPECT_EQ(TextOf(window, "EDocDate"), FormatDate(registered));
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "3,750"}));
        // The stage's line says which stage of the card it is, 10, and what is still open of it.
        const QAbstractItemModel& open = *Find<ListViewBase>(window, "VOther").model();
        EXPECT_EQ(open.data(open.index(1, 0), Qt::ToolTipRole).toString().replace('\r', '\n'),
                  "06-01-01-CIECIE\nEtap: 10\nDo dyspozycji: 3,750 h");
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
        DoubleClickRow(window, "3,750", "VOther");
        DoubleClickRow(window, "3,750", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"-3,750"}));
        EXPECT_EQ(TextOf(window, "ESum"), "-225,0000");
        Shot(window, "ppn_correction");
        ExpectRegistration(CorrectionDocType);
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({"Dokument: KOR/00001/OPR", "-3,750"}));
        EXPECT_EQ(TextOf(window, "ENumber"), "00001");
        Click(window, "BtnCancel");
    });
    const std::optional<TId> correction = EditDocPRQ(planned, true);
    ASSERT_TRUE(correction);
    EXPECT_THAT(Rows("select ActualCount,DisposedCount from flow where Id=%d", stageLine), ElementsAre("2500|0"));
    EXPECT_EQ(SelectValue("select Done from commisionrequest where Id=%d",
                          SelectValue("select RequestId from commisioncontent where FlowId=%d", stageLine)),
              2'500);
    ExpectDialog("TADocPRQ", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"-3,750"}));
        EXPECT_FALSE(IsShown(window, "GOther"));
    });
    EditDocPRQ(*correction, false);
}

// Booking stage 10 by hand: 9 good and 1 bad piece of the 25 are 2,500 h of the card, worked in 2 hours by an
// employee who has the operation, at his 45,00 an hour. Opened again, the line keeps its 2 hours.
TEST_F(LabourWindows, AnExecutedOperationIsBookedThroughTheLineDialog)
{
    AddCutter();
    TPRItem stage = LoadCardOperationsOf({.CommisionIds = {Order}}).back();
    stage.TimeStart = stage.Time = -1;
    TPRList lines{stage};
    const ExecutionLineRequest request{
        .CommisionId = Order, .StockId = Stock, .Lines = &lines, .Index = 0, .EmployerDayTime = [](TId) {
            return TSeconds(3'600);
        }};

    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EGoodCount"), "25,000");
        EXPECT_EQ(TextOf(dialog, "ERealize"), "6,250");
        EXPECT_FALSE(IsValid(dialog, "GEmployer"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        EXPECT_EQ(FocusedName(dialog), "EEmployer");
        Type(dialog, "EEmployer", "JAN");
        EXPECT_EQ(TextOf(dialog, "EEmpWork"), "7:15:00");
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EGoodCount", "9");
        Type(dialog, "EDefectCount", "1");
        EXPECT_TRUE(IsEnabled(dialog, "EDefect"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EDefect", "PEK");
        Type(dialog, "ERealize", "2");
        EXPECT_EQ(TextOf(dialog, "EEmpWork"), "3:00:00");
        EXPECT_EQ(TextOf(dialog, "EGoodCount"), "9,000");
        Shot(dialog, "rpn_line");
        Click(dialog, "BtnOk");
    });
    ASSERT_TRUE(ExecuteContentRR(request));
    const TPRItem& line = lines[0];
    EXPECT_EQ(line.Count, 2'500);
    EXPECT_EQ(line.DefectCount, 250);
    EXPECT_EQ(line.DefectCode, "PEK");
    EXPECT_EQ(line.EmployerCode, "JAN");
    EXPECT_EQ(line.Time, 7'200);
    EXPECT_EQ(line.WorkPrice, 450'000);

    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ERealize"), "2,000");
        EXPECT_EQ(TextOf(dialog, "EDefectCount"), "1,000");
        EXPECT_EQ(TextOf(dialog, "EDefect"), "PEK");
        Click(dialog, "EClocks");
        EXPECT_EQ(TextOf(dialog, "ETimeWork"), "02:00:00");
        Shot(dialog, "rpn_line_clocks");
        // Esc leaves the line as it was, without asking whether to keep the change.
        Type(dialog, "EGoodCount", "5");
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteContentRR(request));
    EXPECT_EQ(lines[0].Time, 7'200);
    EXPECT_EQ(lines[0].Count, 2'500);
    EXPECT_FALSE(ExecuteContentRR({.Lines = &lines, .Index = -1}));

    // The worker panel books for the worker logged in.
    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EGoodCount");
        EXPECT_TRUE(Find<TAutoAdjust>(dialog, "EEmployer").isReadOnly());
        EXPECT_FALSE(IsShown(dialog, "EAccept"));
        Click(dialog, "BtnCancel");
    });
    ExecuteContentRR({.CommisionId = Order, .StockId = Stock, .Lines = &lines, .Index = 0, .LockEmployer = true});
}

// The detail-operations take five digits before the comma; an employee added while the chooser was open is offered once
// it is cancelled.
TEST_F(LabourWindows, TheLineDialogTakesFiveDigitsAndKnowsAnEmployeeAddedMeanwhile)
{
    AddCutter();
    TPRItem stage = LoadCardOperationsOf({.CommisionIds = {Order}}).back();
    stage.TimeStart = stage.Time = -1;
    TPRList lines{stage};
    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        Type(dialog, "EGoodCount", "123456");
        EXPECT_EQ(TextOf(dialog, "EGoodCount").replace(QChar::Nbsp, ' '), "12 345,000");
        Type(dialog, "EDefectCount", "987654");
        EXPECT_EQ(TextOf(dialog, "EDefectCount").replace(QChar::Nbsp, ' '), "98 765,000");
        ExpectDialog("TAEmployers", [](QWidget& picker) {
            AddEmployee("EWA");
            Press(picker, Qt::Key_Escape);
        });
        Focus(dialog, "EEmployer");
        Press(dialog, Qt::Key_F2);
        ChooseEntry(dialog, "EEmployer", "EWA");
        EXPECT_EQ(TextOf(dialog, "EEmployer"), "EWA");
        Click(dialog, "BtnCancel");
    });
    ExecuteContentRR({.CommisionId = Order, .StockId = Stock, .Lines = &lines, .Index = 0});
}

// Of stage 10's 25 pieces, 9 good and 1 bad are cut in 2 hours: 2,500 h at 60,0000 on RPN number 1, the work at JAN's
// 45,00 an hour. 3,750 h stay planned, and the correction opens the whole 6,250 h again.
TEST_F(LabourWindows, WorkDoneIsBookedOnAnRpnAndWithdrawnByItsCorrection)
{
    AddCutter();
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);

    ExpectDialog("TADocRR", [&](QWidget& window) {
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
        Type(window, "ECommision", "ZP-2600001-A");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "6,250"}));
        EXPECT_FALSE(IsEnabled(window, "EEmployer"));
        Click(window, "EEvery");
        Type(window, "EEmployer", "JAN");
        EXPECT_TRUE(ListCells(window, "Ilość", "VOther").empty()); // nothing is planned for him
        Click(window, "EEvery");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "6,250"}));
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
        DoubleClickRow(window, "6,250", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"2,500"}));
        EXPECT_EQ(ListCells(window, "Wartość"), Lines({"150,0000"}));
        EXPECT_EQ(TextOf(window, "ESum"), "150,0000");
        Shot(window, "rpn_new");
        ExpectRegistration(TDocType::RPN);
        const Printout printout = CatchPrintout([&] { Click(window, "BtnOk"); });
        EXPECT_TRUE(printout.Reads({"Dokument: RPN/00001/OPR", "1 06-01-01-CIECIE Cięcie h 2,500 60,0000 150,0000"}));
        EXPECT_EQ(TextOf(window, "ENumber"), "00001");
        EXPECT_FALSE(IsShown(window, "GOther"));
        Shot(window, "rpn_registered");
        Click(window, "BtnCancel");
    });
    const std::optional<TId> done = EditDocRR(Stock, 0);
    ASSERT_TRUE(done);
    const TId doneLine = SelectValue("select Id from flow where DocumentId=%d", *done);
    EXPECT_THAT(Rows("select Count,ReferenceId from flow where Id=%d", doneLine),
                ElementsAre(QString("2500|%1").arg(stageLine)));
    EXPECT_THAT(Rows("select Time,WorkPrice,DefectCount from operationout where FlowId=%d", doneLine),
                ElementsAre("7200|450000|250"));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 3'750);

    // The set-up booked on the same day adds its half hour to JAN's 2 hours; on the day before he has none.
    const auto expectDayOfJan = [](const QString& total) {
        ExpectDialog("TAContentRR", [total](QWidget& dialog) {
            Type(dialog, "EEmployer", "JAN");
            EXPECT_EQ(TextOf(dialog, "EEmpWork"), total);
            Click(dialog, "BtnCancel");
        });
    };
    // A planned line shows what stands of it.
    ExpectDialog("TADocRR", [&](QWidget& window) {
        Type(window, "ECommision", "ZP-2600001-A");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "6,250"}));
        EXPECT_EQ(ListCells(window, "Wartość", "VOther"), Lines({"30,0000", "375,0000"}));
        expectDayOfJan("2:30:00");
        DoubleClickRow(window, "0,500", "VOther");
        Type(window, "EDocDate", FormatDate(GetSystemDate() - 1));
        expectDayOfJan("0:30:00");
        DoubleClickRow(window, "0,500", "VOther");
        EXPECT_TRUE(ListCells(window, "Ilość").empty());
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EXPECT_FALSE(EditDocRR(Stock, 0));

    ExpectDialog("TADocRRQ", [&](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"2,500"}));
        DoubleClickRow(window, "2,500", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"-2,500"}));
        Shot(window, "rpn_correction");
        ExpectRegistration(CorrectionDocType);
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({"Dokument: KOR/00001/OPR", "-2,500"}));
        Click(window, "BtnCancel");
    });
    ASSERT_TRUE(EditDocRRQ(*done, true));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 6'250);
}

// What the shift terminal booked keeps its day and is not corrected here; invoicing alone opens the correction.
TEST_F(LabourWindows, ShiftLinesKeepTheirDayAndAreNotCorrectedHere)
{
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    const TId done = OrThrow(RegisterRR(
        {.DocType = TDocType::RPN,
         .StockId = Stock,
         .CommisionId = Order,
         .Lines = {{.Id = stageLine, .VocabularyId = Card.Cutting, .Count = 1'000, .Price = 600'000, .Shift = 1}}}));
    ExpectDialog("TADocRR", [](QWidget& window) {
        EXPECT_TRUE(Find<DateEdit>(window, "EDocDate").isReadOnly());
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"1,000"}));
    });
    EditDocRR(Stock, done);
    LogInWith({TRight::Invoicing});
    ExpectDialog("TADocRRQ", [](QWidget& window) {
        EXPECT_TRUE(ListCells(window, "Ilość", "VOther").empty());
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
    });
    EditDocRRQ(done, true);
}

// A PPN offers orders of every kind but picks only those for a product and service orders; an RPN offers no service
// orders, and picks any kind. Neither takes an order with a contractor.
TEST_F(LabourWindows, EachDocumentOffersAndPicksItsKindsOfOrders)
{
    BindProductionEntries();
    const TId other = AddCommision({.Kind = TCommType::NonProduct, .Code = "INNE"});
    const TId internal = AddCommision({.Kind = TCommType::NonProduction, .Code = "WEWN"});
    const TId service = AddCommision({.Kind = TCommType::Service, .Code = "SERW"});
    AddCommision({.Code = "OBCE", .AgentId = AddAgent("KOOP")});
    const std::map<TId, QString> codes{{Order, "A"}, {other, "INNE"}, {internal, "WEWN"}, {service, "SERW"}};
    const struct {
        QString Window;
        std::function<void()> Open;
        std::vector<TId> Offered;
        std::vector<TId> Picked;
    } cases[]{
        {"TADocPR", [&] { EditDocPR(Stock, 0); }, {Order, other, internal, service}, {Order, service}},
        {"TADocRR", [&] { EditDocRR(Stock, 0); }, {Order, other, internal}, {Order, other, internal, service}},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.Window.toStdString());
        QStringList offered;
        for (const TId id : kind.Offered)
            offered << GetCommisionNumber(id);
        offered.sort();
        ExpectDialog(kind.Window, [&](QWidget& window) {
            EXPECT_EQ(EntriesOf(window, "ECommision"), offered);
            ExpectDialog("TACommisions", [&](QWidget& picker) {
                for (const auto& [id, code] : codes) {
                    FocusRow(picker, code);
                    EXPECT_EQ(IsEnabled(picker, "BtnOk"), std::ranges::count(kind.Picked, id) == 1)
                        << code.toStdString();
                }
            });
            Click(window, "ECommisionBtn");
        });
        kind.Open();
    }
}

// The PPN asks a price of every line, unless a zero one is accepted; on the RPN a line planned at no price is drawn
// as lacking it, but registers.
TEST_F(LabourWindows, OnlyThePpnBarsALineWithoutAPrice)
{
    AddCutter();
    Execute("update vocabulary4 set Price=0 where Id=%d", Card.Cutting);
    ExpectDialog("TADocPR", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Cena"), Lines({"0,0000", "0,0000"}));
        EXPECT_TRUE(RowStyle(window, "6,250", 5).Italic);
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EXPECT_FALSE(EditDocPRForCommision(Stock, Order));

    PlanOrder();
    ExpectDialog("TADocRR", [](QWidget& window) {
        Type(window, "ECommision", "ZP-2600001-A");
        ExpectDialog("TAContentRR", [](QWidget& dialog) {
            Type(dialog, "EEmployer", "JAN");
            Click(dialog, "BtnOk");
        });
        DoubleClickRow(window, "6,250", "VOther");
        EXPECT_TRUE(RowStyle(window, "6,250", 5).Italic);
        ExpectRegistration(TDocType::RPN);
        CatchPrintout([&] { Click(window, "BtnOk"); });
        EXPECT_EQ(TextOf(window, "ENumber"), "00001");
        Click(window, "BtnCancel");
    });
    EXPECT_TRUE(EditDocRR(Stock, 0));
}

// Saving the date and description of a registered PPN drops its employee, as planning does not name one; an RPN
// keeps the employee that it names.
TEST_F(LabourWindows, ASavedHeaderDropsTheEmployeeOfAPpnOnly)
{
    const TId employee = AddEmployee("JAN");
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    const TId done = ExecuteStage(stageLine, 1'000);
    const struct {
        TId Document;
        QString Window;
        std::function<void()> Open;
        TId EmployeeAfter;
    } cases[]{
        {planned, "TADocPR", [&] { EditDocPR(Stock, planned); }, 0},
        {done, "TADocRR", [&] { EditDocRR(Stock, done); }, employee},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.Window.toStdString());
        Execute("insert into documentemployer set DocumentId=%d, EmployerId=%d", kind.Document, employee);
        ExpectDialog(kind.Window, [](QWidget& window) {
            Type(window, "EInfo", "Poprawka");
            Click(window, "BtnOk");
        });
        kind.Open();
        const std::optional<DocumentHeader> header = GetDocumentHeader(kind.Document);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->Info, "Poprawka");
        EXPECT_EQ(header->EmployerId, kind.EmployeeAfter);
    }
}

// A correction of an RPN is dated no later than today; it leaves a KOR row of type 24 linked to the RPN and its
// order, a negative line pointing at the RPN line with no operation booking, and the plan open again.
TEST_F(LabourWindows, AnRpnCorrectionLeavesItsLinksAndOpensThePlanAgain)
{
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    const TId done = ExecuteStage(stageLine, 2'500);
    const TId doneLine = SelectValue("select Id from flow where DocumentId=%d", done);
    ASSERT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 3'750);

    ExpectDialog("TADocRRQ", [&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Dokument KOR RPN - Korekta rozchódu pracochłonności normatywnej ...");
        DoubleClickRow(window, "2,500", "VOther");
        Type(window, "EDocDate", FormatDate(Today() + 1));
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Type(window, "EDocDate", FormatDate(Today()));
        EXPECT_TRUE(IsEnabled(window, "BtnOk"));
        ExpectRegistration(CorrectionDocType);
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({"Dokument: KOR/00001/OPR", "-2,500"}));
        Click(window, "BtnCancel");
    });
    const std::optional<TId> correction = EditDocRRQ(done, true);
    ASSERT_TRUE(correction);
    EXPECT_THAT(Rows("select DocType,Corect from document where Id=%d", *correction), ElementsAre("24|1"));
    EXPECT_EQ(SelectValue("select ReferenceId from documentreference where DocumentId=%d", *correction), done);
    EXPECT_EQ(SelectValue("select CommisionId from documentcommision where DocumentId=%d", *correction), Order);
    EXPECT_THAT(Rows("select DoqumentId,ReferenceId,Count,Price from flow where DocumentId=%d", *correction),
                ElementsAre(QString("0|%1|-2500|600000").arg(doneLine)));
    EXPECT_EQ(SelectValue("select count(*) from operationout O join flow F on F.Id=O.FlowId where F.DocumentId=%d",
                          *correction),
              0);
    EXPECT_THAT(Rows("select ActualCount,DisposedCount from flow where Id=%d", doneLine), ElementsAre("0|0"));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 6'250);

    // Nothing stands of the RPN line any more; the registered correction prints on F9.
    const Result<TId> again = RegisterRRQ({.DocType = TDocType::RPN,
                                           .CorrectedId = done,
                                           .Lines = {{.Id = doneLine, .Count = -2'500, .DisposedCount = -2'500}}});
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), "Przynajmniej dla jednego indeksu przekroczono wartość dysponowaną");
    ExpectDialog("TADocRRQ", [](QWidget& window) {
        EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"Dokument: KOR/00001/OPR", "-2,500"}));
        Click(window, "BtnCancel");
    });
    EditDocRRQ(*correction, false);

    // The RPN window offers the whole stage again.
    ExpectDialog("TADocRR", [](QWidget& window) {
        Type(window, "ECommision", "ZP-2600001-A");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines({"0,500", "6,250"}));
        ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
        Click(window, "BtnCancel");
    });
    EditDocRR(Stock, 0);
}

// Both corrections are refused when the working date has moved on since the window opened, and when the server refuses
// a statement, in its words; the lines stay, and the next try registers them. An RPN correction opens for a user who
// may only invoice.
TEST_F(LabourWindows, ARefusedCorrectionKeepsItsLinesForAnotherTry)
{
    const TId planned = PlanOrder();
    const TId done = ExecuteStage(StageLineOf(planned), 2'500);
    const TDay registered = GetSystemDate();
    struct Case {
        const char* Window;
        const char* OpenCount;
        std::function<std::optional<TId>()> Edit;
    };
    for (const Case& c : {Case{"TADocPRQ", "3,750", [&] { return EditDocPRQ(planned, true); }},
                          Case{"TADocRRQ", "2,500", [&] { return EditDocRRQ(done, true); }}}) {
        SCOPED_TRACE(c.Window);
        ExpectDialog(c.Window, [&](QWidget& window) {
            DoubleClickRow(window, c.OpenCount, "VOther");
            const Lines taken{std::string("-") + c.OpenCount};
            SetSystemDate(registered + 1);
            ExpectRegistration(CorrectionDocType);
            ExpectMessage(SystemDateChangedText);
            Click(window, "BtnOk");
            EXPECT_EQ(TextOf(window, "ENumber"), "#####");
            EXPECT_EQ(ListCells(window, "Ilość"), taken);
            SetSystemDate(registered);

            Engine().BeforeStatement = [](const Sql& statement) {
                if (statement.Bytes().startsWith("insert into flow"))
                    throw EQuery(1105, "awaria na próbę");
            };
            ExpectRegistration(CorrectionDocType);
            ExpectMessage("Błąd wewnętrzny 1105: awaria na próbę");
            Click(window, "BtnOk");
            Engine().BeforeStatement = nullptr;
            EXPECT_EQ(TextOf(window, "ENumber"), "#####");
            EXPECT_EQ(ListCells(window, "Ilość"), taken);

            ExpectRegistration(CorrectionDocType);
            EXPECT_TRUE(CatchPrintout([&] {
                            Click(window, "BtnOk");
                        }).Reads({"Dokument: KOR/", QString::fromStdString(taken.front())}));
            EXPECT_EQ(TextOf(window, "ENumber").size(), 5);
            Click(window, "BtnCancel");
        });
        EXPECT_TRUE(c.Edit());
    }
    EXPECT_EQ(SelectValue("select count(*) from document where Corect=1"), 2);

    LogInWith({TRight::Invoicing});
    ExpectDialog("TADocRRQ", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Ilość"), Lines({"-2,500"}));
        Click(window, "BtnCancel");
    });
    EditDocRRQ(SelectValue("select max(Id) from document where Corect=1"), false);
}

// A PPN longer than a page repeats its continuation heading and columns, and says on each page whether more follows.
TEST_F(LabourWindows, ALongPpnPrintoutSaysWhereItGoesOn)
{
    const TId service = AddCommision({.Kind = TCommType::NonProduction, .Code = "B"});
    TPRList lines(70, {.Id = Card.Cutting, .VocabularyId = Card.Cutting, .Count = 1'000, .Price = 450'000});
    const TId planned = OrThrow(RegisterPR({.StockId = Stock, .CommisionId = service, .Lines = lines}));
    const Printout ppn = CatchPrintout([&] { PrintDocPR(planned); });
    ppn.Shot("ppn_long");
    ASSERT_GE(ppn.PageCount(), 2);
    for (int page = 1; page <= ppn.PageCount(); ++page) {
        const bool last = page == ppn.PageCount();
        const QString text = ppn.PageText(page);
        EXPECT_EQ(text.contains("Kontynuacja \"PPN/00001/OPR\" ..."), page > 1) << page;
        EXPECT_TRUE(text.contains("Lp Indeks Nazwa J.m. Ilość Cena Wartość")) << page;
        EXPECT_TRUE(text.contains(QString("Strona %1").arg(page))) << page;
        EXPECT_EQ(text.contains("Dalej ..."), !last) << page;
        EXPECT_EQ(text.contains("Ostatnia"), last) << page;
    }
    EXPECT_TRUE(ppn.Reads({"70 06-01-01-CIECIE Cięcie h 1,000 45,0000 45,0000", "Razem: 3 150,0000"}));

    // The author's name stands for the one signature of a PPN.
    Execute("update user set PersonName='Anna Wójcik'");
    const Printout signedPpn = CatchPrintout([&] { PrintDocPR(planned); });
    const QString last = signedPpn.PageText(signedPpn.PageCount());
    EXPECT_TRUE(last.contains("Anna Wójcik"));
    EXPECT_FALSE(last.contains("Podpis"));
}

// The title is centred between the left margin (10 mm) and the two dates, which are bold, and the footer ends 15 mm
// above the sheet's lower edge (297 mm): at 282 mm.
TEST_F(LabourWindows, ALabourPrintoutCentresItsTitleAndKeepsItsBottomMargin)
{
    const TId planned = PlanOrder();
    const TId done = ExecuteStage(StageLineOf(planned), 2'500);
    for (const TId id : {planned, done}) {
        const Printout printout = CatchPrintout([&] { id == planned ? PrintDocPR(id) : PrintDocRR(id); });
        const std::vector<Rpt::Mark>& marks = printout.PageAt(1).Marks;
        const auto markOf = [&](const QString& text) {
            const auto found = std::ranges::find_if(marks, [&](const Rpt::Mark& mark) {
                return mark.Kind == Rpt::Mark::Shape::Text && mark.Text.trimmed().startsWith(text);
            });
            return found == marks.end() ? Rpt::Mark{} : *found;
        };
        const Rpt::Mark title = markOf("Dokument: ");
        const Rpt::Mark dateLabel = markOf("Data rejestracji:");
        ASSERT_FALSE(title.Text.isEmpty());
        // Half the gap between the title's column and the dates' is the slack.
        EXPECT_NEAR(title.Rect.center().x(), (10 + dateLabel.Rect.left()) / 2, 4) << title.Text;
        for (const Rpt::Mark& mark : marks) {
            if (mark.Text.trimmed() == FormatDate(GetSystemDate())) {
                EXPECT_TRUE(mark.TextFont.Bold) << title.Text;
            }
        }
        double bottom = 0;
        for (const Rpt::Mark& mark : marks)
            bottom = std::max(bottom, mark.Rect.bottom());
        EXPECT_NEAR(bottom, 282, 0.5) << title.Text;
    }
}

// An RPN whose operation is below its minimum in the warehouse is followed by the alarm page, numbered on.
TEST_F(LabourWindows, AnRpnBelowItsMinimumIsFollowedByTheAlarmPage)
{
    const TId planned = PlanOrder();
    const TId stageLine = StageLineOf(planned);
    EnsureEdge({Stock, Card.Cutting});
    Execute("update edge set MinState=100,MaxState=0 where StockId=%d and VocabularyId=%d", Stock, Card.Cutting);
    const TId done = ExecuteStage(stageLine, 2'500);
    const Printout rpn = CatchPrintout([&] { PrintDocRR(done); });
    rpn.Shot("rpn_alarm");
    ASSERT_EQ(rpn.PageCount(), 2);
    Execute("update document set Info='Zmiana nocna' where Id=%d", done);
    EXPECT_TRUE(CatchPrintout([&] { PrintDocRR(done); }).Reads({"Razem: 150,0000", "Zmiana nocna", "Wystawił dnia"}));
    // The message that an RPN was registered opens the same printout.
    EXPECT_EQ(CatchPrintout([&] { MessageOpeners[TMessageKind::RPN](QString::number(done)); }).PageCount(), 2);
    EXPECT_TRUE(rpn.PageText(1).contains("Strona 1"));
    EXPECT_TRUE(rpn.PageText(1).contains("Ostatnia"));
    EXPECT_TRUE(rpn.PageText(2).contains("Przekroczono stany alarmowe"));
    EXPECT_TRUE(rpn.PageText(2).contains("06-01-01-CIECIE"));
    EXPECT_TRUE(rpn.PageText(2).contains("Strona 2"));
}
