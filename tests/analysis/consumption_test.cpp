#include "analysis/bindings.h"
#include "analysis/production/consumption_queries.h"
#include "analysis/production/order_list_queries.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/production/production_orders.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "support/cost_walk_through.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QTreeView>

using testing::ElementsAre;

namespace {

// Returns and withdrawn labour count against the consumption; labour is its records' time at their rates.
TEST(ConsumptionValue, ValuesEachLineByItsKind)
{
    using enum TDocType;
    struct Case {
        const char* Story;
        ConsumptionSource Line;
        ConsumptionValue Expected;
    };
    const Case cases[] = {
        {"issued at its price", {.DocType = RW, .Count = 25'000, .Price = 41'000}, {25'000, 1'025'000}},
        {"four decimals kept", {.DocType = RU, .Count = 333, .Price = 10'000}, {333, 3'330}},
        {"a return negates", {.DocType = ZWR, .Count = 5'000, .Price = 41'000}, {-5'000, -205'000}},
        {"a reduction rounds its half away from zero",
         {.DocType = RW, .Correction = true, .Count = -500, .Price = 10'001},
         {-500, -5'001}},
        {"labour by its time",
         {.DocType = RPN,
          .Count = 2'500,
          .Price = 400'000,
          .UnitTime = 3'600,
          .LabourRecords = 2,
          .LabourTime = 10'800,
          .LabourValue = 1'095'000},
         {3'000, 1'095'000}},
        {"withdrawn labour negates its time too",
         {.DocType = RPN,
          .Correction = true,
          .Count = -2'500,
          .Price = 400'000,
          .UnitTime = 3'600,
          .LabourRecords = 1,
          .LabourTime = 10'800,
          .LabourValue = 1'095'000},
         {-3'000, -1'095'000}},
        {"labour without records at its price",
         {.DocType = RPN, .Count = 2'500, .Price = 400'000, .UnitTime = 3'600},
         {2'500, 1'000'000}},
        {"a unit not of time at its price",
         {.DocType = RPN, .Count = 2'000, .Price = 10'000, .LabourRecords = 1, .LabourTime = 60, .LabourValue = 99},
         {2'000, 20'000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueConsumption(c.Line), c.Expected) << c.Story;
}

// The walk-through's order: 25 kg of M at 4,10 issued, and 3 h of work at 36,50 an hour booked on 2,5 h planned.
class Consumption : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Walk = MakeCostWalkThrough();
        Number = GetCommisionNumber(Walk.Order);
    }

    // Through the picker, by the one order.
    void AddOrder(QWidget& window, const QString& number)
    {
        ExpectDialog("TACommisionList", [&](QWidget& picker) {
            EXPECT_EQ(picker.windowTitle(), " Dodaj zlecenia do listy ...");
            ChooseEntry(picker, "ECommision", number);
            Click(picker, "BtnOk");
        });
        Click(window, "BtnAdd");
    }

    CostWalkThrough Walk;
    QString Number;
};

TEST_F(Consumption, PrintsWhatTheOrderConsumedInFourWays)
{
    MenuOpeners[TMenuItem::AnalizeIntake]();
    {
        QWidget& window = ShownWindow("TAAnalizeIntake");
        EXPECT_FALSE(IsValid(window, "EList"));
        EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
        AddOrder(window, Number);
        EXPECT_TRUE(IsValid(window, "EList"));
        EXPECT_THAT(ListLines(window, "EList"),
                    ElementsAre(testing::StartsWith("ZP | 2600001 | A | 02-01-01-P | 10,000 | 4,000 | " +
                                                    FormatDate(GetSystemDate()).toStdString())));
        EXPECT_EQ(Find<QTreeView>(window, "EList").columnWidth(3), 166) << "the product's code at its fixed width";
        Shot(window, "consumption");

        Choose(window, "EDetails", "Zleceń");
        const Printout orders = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(orders.Reads({"Zużycie na zlecenia zbiorowo", "Dla magazynów: ", "Za okres: cały",
                                  Number + " " + FormatDate(GetSystemDate()), "szt 10,000 4,000 212,0000",
                                  "Razem: 212,0000", "Ostatnia"}));
        orders.Shot("consumption-orders");

        Choose(window, "EDetails", "Dokumentów");
        const Printout documents = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(
            documents.Reads({"Zużycie na zlecenia wg dokumentów", "Zlecenie: " + Number, "Na: 02-01-01-P (10,000 szt)",
                             "Data Dokument Indeks Nazwa Jm Ilość Wartość", "Materiał M kg 25,000 102,5000",
                             "Operacja O h 3,000 109,5000", "Ogółem zlecenie: " + Number + " 212,0000",
                             "Rodzaj Wartość", "RW 102,5000", "RPN 109,5000", "Ogółem: 212,0000"}));
        documents.Shot("consumption-documents");

        Choose(window, "EDetails", "Indeksów");
        EXPECT_TRUE(
            CatchPrintout([&] { Press(window, Qt::Key_F9); })
                .Reads({"Zużycie na zlecenia wg indeksów", "Zlecenie: " + Number, "Ilość zadekłarowana: 10,000",
                        "Indeks Nazwa Jm Ilość Wartość", "Materiał M kg 25,000 102,5000", "Razem zlecenia: 212,0000"}));

        Choose(window, "EDetails", "Kluczy");
        EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); })
                        .Reads({"Zużycie na zlecenia zbiorowo wg kluczy", "Grupa Nazwa Wartość", "ZP", "212,0000",
                                "Razem: 212,0000"}));

        // Without the raw materials' warehouse only the work is left; without any the user is told.
        TickRow(window, "SUR", "EStock");
        EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"Razem: 109,5000"}));
        Click(window, "BtnUnsel");
        EXPECT_FALSE(IsValid(window, "EStock"));
        ExpectMessage("Zaznacz przynajmniej jeden magazyn");
        Press(window, Qt::Key_F9);
        Click(window, "BtnSel");

        // A period before the documents: the printout names it and sums nothing.
        Type(window, "EToDate", FormatDate(GetSystemDate() - 1));
        const Printout none = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(none.Reads({"Za okres: do " + FormatDate(GetSystemDate() - 1), "Razem: 0,0000"}));
        EXPECT_FALSE(none.Text().contains(Number));

        // One day is a period; only an end before the start is marked.
        Type(window, "EFrDate", FormatDate(GetSystemDate() - 1));
        EXPECT_TRUE(IsValid(window, "EToDate"));
        Type(window, "EFrDate", FormatDate(GetSystemDate()));
        EXPECT_FALSE(IsValid(window, "EToDate"));
    }
}

// Shift breaks belong to no line, and a line added by a correction corrects none: neither repeats a line.
TEST_F(Consumption, BreaksAndCorrectionsCountEachLineOnce)
{
    for (int shift = 0; shift < 3; ++shift)
        Execute("insert into operationout set FlowId=0,TimeStart=%d,Time=600,WorkPrice=365000", shift);
    Correct(Walk.Issue, {LineOf(Walk.M, 2'000)});
    Post({.DocType = TDocType::ZW,
          .StockId = StockOf(TStockType::SUR),
          .CommisionId = Walk.Order,
          .Lines = {Against(Walk.Issue, 0, 1'000)}});
    // A tool issue, which the ledger ties to an employee and older data also to an order, counts only where the
    // orders are summed.
    const TId drill = AddItem({.Kind = TIndexKind::Tool, .Code = "WIERTLO", .Name = "Wiertło 8 mm"});
    Receive(StockOf(TStockType::NAR), drill, 2'000, 50'000);
    const TId tools = Post({.DocType = TDocType::RWN,
                            .StockId = StockOf(TStockType::NAR),
                            .EmployerId = AddEmployee("KOWAL"),
                            .Lines = {LineOf(drill, 1'000)}});
    Execute("insert into documentcommision set DocumentId=%d,CommisionId=%d", tools, Walk.Order);

    ExpectDialog("TAAnalizeIntake", [&](QWidget& window) {
        EXPECT_THAT(ListLines(window, "EList"), ElementsAre(testing::StartsWith("ZP | 2600001 | A")));
        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(
            printout.Reads({"RW/00001/SUR 00-01-01-M Materiał M kg 25,000 102,5000", "Operacja O h 3,000 109,5000",
                            "KOR/00001/SUR 00-01-01-M Materiał M kg 2,000 8,2000",
                            "ZW/00001/SUR 00-01-01-M Materiał M kg -1,000 -4,1000", "Ogółem: 216,1000"}));
        EXPECT_TRUE(printout.Reads({"RW 110,7000", "RPN 109,5000", "ZW -4,1000"}));
        EXPECT_FALSE(printout.Text().contains("Wiertło"));
        printout.Shot("consumption-corrections");
        Choose(window, "EDetails", "Zleceń");
        EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"221,1000", "Razem: 221,1000"}));
    });
    ExecuteAnalizeIntake(Walk.Order);
}

// The picker's kinds: product orders by the kind of their product, the others by their own kind.
TEST_F(Consumption, ThePickerChoosesByKindKeyStateAndProduct)
{
    const TId semi = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "S"});
    const TId forSemi = AddCommision({.ProductId = semi, .Count = 1'000, .Code = "S"});
    const TId nonProduct = AddCommision({.Kind = TCommType::NonProduct, .Code = "N"});
    const TId closed = AddCommision({.Kind = TCommType::NonProduction, .Code = "R", .CloseDate = GetSystemDate()});
    using enum TOrderChoiceKind;
    struct Case {
        const char* Story;
        OrderSelection Selection;
        TDatabaseIdArray Expected;
    };
    const Case cases[] = {
        {"everything", {}, {Walk.Order, forSemi, nonProduct, closed}},
        {"finished products", {.Kinds = {Products}}, {Walk.Order}},
        {"both kinds of product", {.Kinds = {Products, SemiProducts}}, {Walk.Order, forSemi}},
        {"semi-products and the non-productive", {.Kinds = {SemiProducts, NonProduction}}, {forSemi, closed}},
        {"only the open ones", {.Closed = false}, {Walk.Order, forSemi, nonProduct}},
        {"only the closed ones", {.Open = false}, {closed}},
        {"by key", {.CommCodeId = CommCodeOf(TCommType::NonProduct)}, {nonProduct}},
        {"by the first level of the product's code", {.Mask = "02"}, {Walk.Order}},
        {"a blank mask takes all", {.Mask = "  -  -  -          \u2022  "}, {Walk.Order, forSemi, nonProduct, closed}},
        {"opened later", {.From = GetSystemDate() + 1}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCommisionListIds(c.Selection), c.Expected) << c.Story;

    // Through the window: one chosen order wins over parameters set before it; a removal takes out what it finds.
    MenuOpeners[TMenuItem::AnalizeIntake]();
    {
        QWidget& window = ShownWindow("TAAnalizeIntake");
        ExpectDialog("TACommisionList", [&](QWidget& picker) {
            Click(picker, "BtnFilterA");
            ChooseEntry(picker, "EKey", "ZP");
            ExpectMessage("Brak zleceń spełniających warunki");
            Click(picker, "BtnOk");
            Type(picker, "EKey", "");
            Click(picker, "BtnFilterC");
            EXPECT_TRUE(IsChecked(picker, "BtnFilterA"));
            Click(picker, "BtnFilterS");
            Click(picker, "BtnFilterR");
            Click(picker, "BtnFilterN");
            Click(picker, "BtnFilterP");
            Click(picker, "BtnFilterW");
            EXPECT_TRUE(IsChecked(picker, "BtnFilterS"));
            Click(picker, "BtnFilterN");
            Shot(picker, "consumption-picker");
            Click(picker, "BtnOk");
        });
        Click(window, "BtnAdd");
        EXPECT_EQ(ListLines(window, "EList").size(), 1);
        AddOrder(window, GetCommisionNumber(forSemi));
        AddOrder(window, GetCommisionNumber(forSemi));
        EXPECT_EQ(ListLines(window, "EList").size(), 2);

        ExpectDialog("TACommisionList", [&](QWidget& picker) {
            EXPECT_EQ(picker.windowTitle(), " Usuń zlecenia z listy ...");
            const QString noDate = TextOf(picker, "EFromDate");
            Type(picker, "EFromDate", FormatDate(GetSystemDate()));
            ChooseEntry(picker, "ECommision", GetCommisionNumber(forSemi));
            EXPECT_EQ(TextOf(picker, "EFromDate"), noDate);
            Type(picker, "EIndex", "01");
            EXPECT_EQ(TextOf(picker, "ECommision"), "");
            ChooseEntry(picker, "ECommision", GetCommisionNumber(forSemi));
            EXPECT_NE(TextOf(picker, "EIndex").left(2), "01");
            Click(picker, "BtnOk");
        });
        Click(window, "BtnDelete");
        EXPECT_THAT(ListLines(window, "EList"), ElementsAre(testing::StartsWith("ZW | 2600003 | N")));
    }
}

// The cost settlement of chosen orders takes its list from the same picker.
TEST_F(Consumption, TheSettlementChoosesItsOrders)
{
    const TId other = AddCommision({.ProductId = Walk.P, .Count = 1'000, .Code = "B"});
    ExpectDialog("TAAnalizeSplitWZ", [&](QWidget& window) {
        ExpectDialog("TACommisionChoise", [&](QWidget& chooser) {
            EXPECT_FALSE(IsEnabled(chooser, "BtnOk"));
            EXPECT_FALSE(IsValid(chooser, "EList"));
            AddOrder(chooser, GetCommisionNumber(other));
            AddOrder(chooser, Number);
            Shot(chooser, "consumption-settlement-chooser");
            Click(chooser, "BtnOk");
        });
        Click(window, "EComListBtn");
        EXPECT_EQ(TextOf(window, "EComList"), Number + ", " + GetCommisionNumber(other));
        EXPECT_EQ(HintOf(window, "EComList"), Number + "\n" + GetCommisionNumber(other));
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Koszt (suma)"), ElementsAre("84,8000"));

        // Given up, the chooser changes nothing.
        ExpectDialog("TACommisionChoise", [&](QWidget& chooser) {
            EXPECT_EQ(ListLines(chooser, "EList").size(), 2);
            Press(chooser, Qt::Key_Escape);
        });
        Click(window, "EComListBtn");
        EXPECT_EQ(TextOf(window, "EComList"), Number + ", " + GetCommisionNumber(other));
    });
    MenuOpeners[TMenuItem::SplitOrderProduction]();
}

} // namespace

// A retail contractor that also does work for the firm is named by its generated code as every list shows it.
TEST_F(Consumption, TheChosenOrdersNameARetailSubcontractorAsShown)
{
    const TId retail = AddAgent({.Supplier = true, .Receiver = true, .Retail = true, .Name = "Jan Kowalski"});
    const TId order = AddCommision({.Kind = TCommType::NonProduct, .Code = "K", .AgentId = retail});
    MenuOpeners[TMenuItem::AnalizeIntake]();
    QWidget& window = ShownWindow("TAAnalizeIntake");
    AddOrder(window, GetCommisionNumber(order));
    EXPECT_THAT(ListCells(window, "Wykonawca", "EList"),
                ElementsAre(QString("~%1").arg(retail, 11, 10, QChar('0')).toStdString()));
}

// An order whose row cannot be read is not taken onto the list, so that no printout covers an order that the list
// does not show.
TEST_F(Consumption, AnOrderWhoseRowFailsToLoadIsNotTaken)
{
    const TId other = AddCommision({.Kind = TCommType::NonProduct, .Code = "N"});
    MenuOpeners[TMenuItem::AnalizeIntake]();
    QWidget& window = ShownWindow("TAAnalizeIntake");
    AddOrder(window, Number);
    ExpectDialog("TACommisionList", [&](QWidget& picker) {
        ChooseEntry(picker, "ECommision", GetCommisionNumber(other));
        Execute("rename table agent to agent_gone");
        Click(picker, "BtnOk");
    });
    ExpectMessage("agent");
    Click(window, "BtnAdd");
    Execute("rename table agent_gone to agent");
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre(testing::StartsWith("ZP | 2600001")));
    AddOrder(window, Number);
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre(testing::StartsWith("ZP | 2600001")));
}
