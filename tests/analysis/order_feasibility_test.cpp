#include "analysis/orders/order_feasibility_queries.h"
#include "data/orders/feasibility.h"
#include "entries/analyses.h"
#include "entries/messages.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/printout.h"

#include <QSplitter>
#include <QTest>

using testing::ElementsAre;

// Each figure counts once: d 60, 2 reserved for the order, 10 in stock with 5 reserved on it, 10 in production with 3
// reserved, 24 coming with 4 reserved, a minimum of 3.
TEST(Feasibility, NetsEachFigureOnItsOwn)
{
    const struct {
        const char* Story;
        FeasibilityFacts Facts;
        TQuantity Need, Available, Expected, Shortage;
    } cases[] = {
        {"the walk-through: 20 ordered, 2,5 in stock", {.Ordered = 20'000, .Stock = 2'500}, 20'000, 2'500, 0, 17'500},
        {"every source",
         {.Ordered = 60'000,
          .ReservedForOrders = 2'000,
          .Stock = 10'000,
          .ReservedOnStock = 5'000,
          .InProduction = 10'000,
          .ReservedOnProduction = 3'000,
          .OnSupplierOrders = 24'000,
          .ReservedOnSupplierOrders = 4'000,
          .Minimum = 3'000},
         58'000,
         5'000,
         27'000,
         29'000},
        {"more reserved on stock than held raises the shortage",
         {.Ordered = 5'000, .Stock = 1'000, .ReservedOnStock = 3'000},
         5'000,
         -2'000,
         0,
         7'000},
        {"covered by what comes", {.Ordered = 5'000, .OnSupplierOrders = 8'000}, 5'000, 0, 8'000, -3'000},
        {"fully reserved for the orders", {.Ordered = 5'000, .ReservedForOrders = 5'000}, 0, 0, 0, 0},
    };
    for (const auto& [story, facts, need, available, expected, shortage] : cases) {
        const Feasibility f = FeasibilityOf(facts);
        EXPECT_EQ(f.Need, need) << story;
        EXPECT_EQ(f.Available, available) << story;
        EXPECT_EQ(f.Expected, expected) << story;
        EXPECT_EQ(f.Shortage(), shortage) << story;
        EXPECT_EQ(f.IsListed(), need > 0) << story;
    }
}

namespace {

class OrderFeasibility : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeOrder, "TAAnalizeOrder"); }

    // Order 1 of Alfa needs 60 P and 5 W, all of W reserved for it; order 2 of Beta 4 P. P: 10 in WYG, 2 of them for
    // order 1 and 3 for order 2; a production order of 10 with 1 + 2 reserved for order 2; a supplier order of 2
    // boxes of 12 with 4 reserved for order 2; a minimum of 3 in WYG.
    void OrderTheStory()
    {
        P = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Regał", .Groups = "11-02-03"});
        const TId han = StockOf(TStockType::WYG);
        Receive(han, P, 10'000, 100'000);
        W = AddItem({.Kind = TIndexKind::Goods, .Code = "W", .Name = "Wkręt", .Groups = "01-02-04"});
        Receive(StockOf(TStockType::HAN), W, 5'000, 10'000);
        const TId beta = AddAgent({.Receiver = true, .Code = "BETA", .Name = "Beta"});
        First = AddOrder(Alfa, {{P, 60'000, 100'000}, {W, 5'000, 20'000}});
        Second = AddOrder(beta, {{P, 4'000, 100'000}});
        const TId box = TId(Insert("insert into unit set Code='kar', ExtCode='', Name='Kartony', Enabled=1"));
        Execute("insert into recount set VocabularyId=%d, Pos=1, UnitId=%d, Nominator=12, Denominator=1", P, box);
        const TId exOrder = AddExOrder(AddAgent("HURT", "Hurtownia"), {{P, 2'000, 800'000, 0, box}});
        const TId commision = AddCommision({.ProductId = P, .Count = 10'000});
        Execute("insert into edge set VocabularyId=%d, StockId=%d, MinState=3 on duplicate key update MinState=3", P,
                han);
        for (const ReservationRow& row : {
                 ReservationRow{.OrderId = First, .ExStockId = han, .VocabularyId = P, .Count = 2'000},
                 {.OrderId = First, .ExStockId = StockOf(TStockType::HAN), .VocabularyId = W, .Count = 5'000},
                 {.OrderId = Second, .ExStockId = han, .VocabularyId = P, .Count = 3'000},
                 {.OrderId = Second, .ExCommisionId = commision, .VocabularyId = P, .Count = 1'000},
                 {.OrderId = Second, .ExCommisionId = commision, .VocabularyId = P, .Count = 2'000},
                 {.OrderId = Second, .ExOrderId = exOrder, .VocabularyId = P, .Count = 4'000},
             })
            AddReservation(row);
    }

    TId P = 0;
    TId W = 0;
    TId First = 0;
    TId Second = 0;
};

} // namespace

// Of order 1 alone: Z 58, m 10 − 5 = 5, p (10 − 3) + (24 − 4) = 27, n 3: missing 58 − 5 − 27 + 3 = 29. W is covered.
TEST_F(OrderFeasibility, ShowsWhatTheTickedOrdersLack)
{
    OrderTheStory();
    QWidget& window = Open();
    // Every order starts ticked: 64 − 2 − 10 of P are still to be found for both.
    EXPECT_THAT(ListCells(window, "Zamówienie", "VOrder"), ElementsAre("000001-ZAM", "000002-ZAM"));
    EXPECT_THAT(ListCells(window, "Do real."), ElementsAre("52,000"));

    TickRow(window, "000002-ZAM", "VOrder");
    EXPECT_TRUE(IsEnabled(window, "BtnPrint")) << "a tick leaves the last result to print until the next one";
    FlushTimers();
    EXPECT_THAT(ListLines(window), ElementsAre("11-02-03-P | Regał | szt | 58,000 | 5,000 | 27,000 | 3,000 | 29,000"));
    Shot(window, "order_feasibility");

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Lista wybranych zamówień", "W okresie: cały", "Tylko otwarte", "000001-ZAM ALFA",
                                "Analiza wykonalności zamówień",
                                "11-02-03-P Regał szt 60,000 58,000 5,000 53,000 27,000 26,000 3,000 29,000"}));
    printout.Shot("order_feasibility");
    Click(window, "BtnOrdersOnly");
    const Printout list = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(list.Reads({"Lista wybranych zamówień", "000001-ZAM ALFA"}));
    EXPECT_FALSE(list.Reads({"Analiza wykonalności zamówień"}));

    // A new production order for the shortage counts as expected at once.
    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        ChooseEntry(dialog, "EKey", "ZP");
        EXPECT_EQ(TextOf(dialog, "ECount").replace(QChar::Nbsp, ' '), "29,000");
        Click(dialog, "BtnOk");
    });
    FocusRow(window, "11-02-03-P");
    Press(window, Qt::Key_F7);
    EXPECT_THAT(ListCells(window, "Oczekiwane"), ElementsAre("56,000"));
    EXPECT_THAT(ListCells(window, "Brakuje"), ElementsAre(""));
    // The next one starts with the same key.
    ExpectDialog("TACommisionEdit", [](QWidget& dialog) { EXPECT_EQ(TextOf(dialog, "EKey"), "ZP"); });
    Press(window, Qt::Key_F7);

    // No order ticked: nothing to print or export.
    Click(window, "BtnUntickAll");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
}

// W of order 1 is all reserved for it: a computation over W alone finds an item that nobody still needs, which is a
// result to print and export. A mask change leaves them enabled while it waits; a change of the orders' filters
// disables them until the items are computed again.
TEST_F(OrderFeasibility, AComputationThatFoundItemsCountsAlsoWhenNoneIsStillNeeded)
{
    OrderTheStory();
    QWidget& window = Open();
    TickRow(window, "000002-ZAM", "VOrder");
    Type(window, "EIndex", "01");
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));

    Click(window, "BtnFilterC");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    FlushTimers();
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));

    // A mask that matches nothing computes nothing.
    Type(window, "EIndex", "77");
    FlushTimers();
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

TEST_F(OrderFeasibility, WyslijOpensTheSameOrdersOnAnotherWorkstation)
{
    OrderTheStory();
    AddRecipient("tomasz", TMessageKind::OrderFeasibility);
    QWidget& window = Open();
    TickRow(window, "000002-ZAM", "VOrder");
    FlushTimers();
    Press(window, Qt::Key_F11);
    const QString sent = SelectValue<QString>("select Data from message where Kind=3");
    EXPECT_EQ(sent, QString("0|0|0|  -  -  -          •  |%1").arg(First));
    ExpectDialog("TAAnalizeOrder",
                 [](QWidget& dialog) { EXPECT_THAT(ListCells(dialog, "Brakuje"), ElementsAre("29,000")); });
    MessageOpeners[TMessageKind::OrderFeasibility](sent);
}

// Another workstation issues 5 of the 20 ordered after the computation has read the orders' lines and before the stock
// of 15: the order lacks 20 beside 15 or 15 beside 10, 5 either way, never 20 beside the 10 left.
TEST_F(OrderFeasibility, TheOrderedAndTheStockAreOfOneMoment)
{
    const TId han = StockOf(TStockType::HAN);
    Receive(han, T, 15'000, 123'400);
    const TId order = AddOrder(Alfa, {{T, 20'000, 199'900}});
    WriteBefore("sum(T.Count) from content T", [&] {
        TFlowItem line = LineOf(T, 5'000);
        line.FromOrder = true;
        Post({.DocType = TDocType::WZ, .StockId = han, .AgentId = Alfa, .OrderId = order, .Lines = {line}});
    });
    const std::vector<FeasibilityRow> rows = LoadFeasibility({.OrderIds = {order}});
    EndWrites();
    ASSERT_EQ(rows.size(), 1U);
    const Feasibility& figures = rows[0].Figures;
    const bool after = figures.Ordered == 15'000;
    EXPECT_EQ(figures.Ordered, after ? 15'000 : 20'000);
    EXPECT_EQ(figures.Available, after ? 10'000 : 15'000);
    EXPECT_EQ(figures.Missing(), 5'000);
    EXPECT_EQ(StockCountOf(han, T), 10'000);
}

// The walk-through: 10 at 12,34 and 5 at 13,50 received, 12,5 issued, and an order of 20 for the customer: 17,5 short.
// A supplier order for T not yet sent stands as "niewysłane" in the supplier orders' state.
TEST_F(OrderFeasibility, TheWalkThroughOrderIsShortByWhatTheStockLacks)
{
    const TId han = StockOf(TStockType::HAN);
    Receive(han, T, 10'000, 123'400);
    Receive(han, T, 5'000, 135'000);
    Post({.DocType = TDocType::WZ, .StockId = han, .AgentId = Alfa, .Lines = {LineOf(T, 12'500)}});
    const TId order = AddOrder(Alfa, {{T, 20'000, 199'900}});
    AddRecipient("tomasz", TMessageKind::OrderFeasibility);
    QWidget& window = Open();
    // The buttons stand in the order of their keys: F7, F8, F9, F11.
    EXPECT_EQ(ButtonCaptions(window).mid(0, 4), (QStringList{"Zlecenie", "Eksportuj", "Drukuj", "Wyślij"}));
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-T | Towar T | szt | 20,000 | 2,500 |  |  | 17,500"));
    // On paper nothing expected and no minimum read "0": Z = 20, B = 20 - 2,5, L = B - 0, X = L + 0.
    EXPECT_TRUE(CatchPrintout([&] {
                    Press(window, Qt::Key_F9);
                }).Reads({"01-02-03-T Towar T szt 20,000 20,000 2,500 17,500 0 17,500 0 17,500"}));
    Press(window, Qt::Key_F11);
    EXPECT_EQ(SelectValue<QString>("select Data from message where Kind=3"),
              QString("0|0|0|  -  -  -          •  |%1").arg(order));

    const TId exOrder = AddExOrder(AddAgent("HURT", "Hurtownia"), {{T, 20'000, 123'400}});
    Execute("update exordercard set SendDate=0 where Id=%d", exOrder);
    MenuOpeners[TMenuItem::AnalizeSuppliers]();
    QWidget& suppliers = ShownWindow("TAAnalizeSuppliers");
    FlushTimers();
    EXPECT_THAT(ListCells(suppliers, "Status", "VOrder"), ElementsAre("niewysłane"));
}

// A drag past the last order is refused: the bar stays where it stood, also after the window was made taller.
TEST_F(OrderFeasibility, ARefusedDragOfTheBarLeavesItWhereItStood)
{
    AddOrder(Alfa, {{T, 1'000, 100'000}});
    QWidget& window = Open();
    window.resize(window.width(), window.height() + 100);
    Settle();
    auto& splitter = *window.findChild<QSplitter*>();
    const QList<int> before = splitter.sizes();
    QTest::mousePress(splitter.handle(1), Qt::LeftButton);
    const int dragged = before[0] + 60;
    splitter.setSizes({dragged, before[0] + before[1] - dragged});
    Q_EMIT splitter.splitterMoved(dragged, 1);
    QTest::mouseRelease(splitter.handle(1), Qt::LeftButton);
    Settle();
    EXPECT_EQ(splitter.sizes(), before);
}

// Z has 7 ordered and nothing anywhere: m, p and n print "0". S has 5 ordered and 8 in stock: nothing is missing, so B,
// L and X print "-".
TEST_F(OrderFeasibility, PrintsZeroForWhatIsNotThereAndADashForWhatIsNotMissing)
{
    const TId z = AddItem({.Kind = TIndexKind::Goods, .Code = "Z", .Name = "Zero", .Groups = "01-02-05"});
    const TId s = AddItem({.Kind = TIndexKind::Goods, .Code = "S", .Name = "Sklejka", .Groups = "01-02-06"});
    Receive(StockOf(TStockType::HAN), s, 8'000, 10'000);
    AddOrder(Alfa, {{z, 7'000, 10'000}, {s, 5'000, 10'000}});
    QWidget& window = Open();
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"01-02-05-Z Zero szt 7,000 7,000 0 7,000 0 7,000 0 7,000",
                                "01-02-06-S Sklejka szt 5,000 5,000 8,000 - 0 - 0 -"}));
}

// Each pair of figures is headed by the caption of the small figure in italics and that of the result in bold.
TEST_F(OrderFeasibility, HeadsTheSmallFiguresInItalicsAndTheResultsInBold)
{
    const TId z = AddItem({.Kind = TIndexKind::Goods, .Code = "Z", .Name = "Zero", .Groups = "01-02-05"});
    AddOrder(Alfa, {{z, 7'000, 10'000}});
    QWidget& window = Open();
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    // A caption may wrap: its first line begins with its first word.
    const auto fontOf = [&](const QString& firstWord) -> std::optional<Rpt::Font> {
        for (int page = 1; page <= printout.PageCount(); ++page)
            for (const Rpt::Mark& mark : printout.PageAt(page).Marks)
                if (mark.Kind == Rpt::Mark::Shape::Text && mark.Text.trimmed().startsWith(firstWord))
                    return mark.TextFont;
        return std::nullopt;
    };
    for (const QString small : {"zamów.-wyk.", "dostępne", "oczekiwane", "min."}) {
        const std::optional<Rpt::Font> font = fontOf(small);
        ASSERT_TRUE(font) << small.toStdString();
        EXPECT_TRUE(font->Italic && !font->Bold) << small.toStdString();
    }
    for (const QString result : {"Z=d-rezerwacje", "B=Z-m", "L=B-p", "X=L+n", "Do realizacji", "Zlecić/Zamówić"}) {
        const std::optional<Rpt::Font> font = fontOf(result);
        ASSERT_TRUE(font) << result.toStdString();
        EXPECT_TRUE(font->Bold && !font->Italic) << result.toStdString();
    }
}

// The orders stand as read, unsorted: a first click on a title sorts by it ascending, a second descending.
TEST_F(OrderFeasibility, AFirstClickOnAnOrderTitleSortsAscending)
{
    OrderTheStory();
    QWidget& window = Open();
    ClickTitle(window, "Zamówienie", "VOrder");
    EXPECT_THAT(ListCells(window, "Zamówienie", "VOrder"), ElementsAre("000001-ZAM", "000002-ZAM"));
    ClickTitle(window, "Zamówienie", "VOrder");
    EXPECT_THAT(ListCells(window, "Zamówienie", "VOrder"), ElementsAre("000002-ZAM", "000001-ZAM"));
}
