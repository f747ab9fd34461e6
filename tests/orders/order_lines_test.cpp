#include "order_window_test.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/items/trade_conditions.h"
#include "data/orders/order_line_rules.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "orders/lines/customer_order_lines.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/lists/list_view.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

// Stories of a lowered line: what is still to deliver is the need, and the highest priorities keep their share.
TEST(ReservationCut, KeepsTheHighestPrioritiesWithinTheNeed)
{
    struct Story {
        const char* name;
        TQuantity count;
        TQuantity done;
        ReservationCut cut;
    };
    const std::vector<ReservationShare> shares{{1, 3'000}, {2, 4'000}, {3, 2'000}};
    for (const Story& story : std::vector<Story>{
             {"one reduced, the last deleted", 6'000, 0, {ReservationShare{2, 3'000}, {3}}},
             {"exactly the first two", 7'000, 0, {std::nullopt, {3}}},
             {"exactly the first one", 3'000, 0, {std::nullopt, {2, 3}}},
             {"all fit", 9'000, 0, {}},
             {"delivered goods need none", 10'000, 4'000, {ReservationShare{2, 3'000}, {3}}},
             {"all delivered", 5'000, 5'000, {std::nullopt, {1, 2, 3}}},
         })
        EXPECT_EQ(CutReservations(shares, LineNeed(story.count, story.done)), story.cut) << story.name;
}

TEST(LinePrice, ComesFromTheContractOrThePriceListInItsCurrency)
{
    CataloguePrices prices{};
    prices[0] = 100'000;
    prices[2] = 25'000;
    EXPECT_EQ(ProposeLinePrice(70'000, 0, prices, false), (PriceProposal{70'000, true}));
    EXPECT_EQ(ProposeLinePrice({}, 0, prices, false), (PriceProposal{100'000, false}));
    EXPECT_EQ(ProposeLinePrice({}, 2, prices, true), (PriceProposal{25'000, true}));
    EXPECT_EQ(ProposeLinePrice({}, NoPriceLevel, prices, false), std::nullopt);
    EXPECT_EQ(OpeningDiscount(50, 100), 50);
    EXPECT_EQ(OpeningDiscount({}, 100), 100);
}

// A price in the other currency, rounded once at the exact rate.
TEST(LinePrice, IsShownInTheOtherCurrencyAtTheExactRate)
{
    struct Story {
        const char* name;
        TMoney stored;
        bool storedInCurrency;
        bool shownInCurrency;
        TRate rate;
        TMoney shown;
    };
    for (const Story& story : std::vector<Story>{
             {"8,00 at 4,000000 is 2,00 of the buyer's", 80'000, false, true, 4'000'000, 20'000},
             {"and back", 20'000, true, false, 4'000'000, 80'000},
             {"a price in the shown currency stays", 20'000, true, true, 4'000'000, 20'000},
             // 1,30 × 4,130500 is 5,36965 exactly, which a binary rate puts just below the half.
             {"a half at the rate goes up", 13'000, true, false, 4'130'500, 53'697},
             // 1,0000 ÷ 3,000000 is 0,33333...
             {"a third", 10'000, false, true, 3'000'000, 3'333},
             // 0,0005 ÷ 2,000000 is 0,00025, a half.
             {"a half of the rate goes up", 5, false, true, 2'000'000, 3},
         })
        EXPECT_EQ(ShownLinePrice(story.stored, story.storedInCurrency, story.shownInCurrency, story.rate), story.shown)
            << story.name;
}

class OrderLineWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        Alfa = AddAgent("ALFA", "Alfa Meble");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .VatId = VatId("23%")});
        Order = AddOrder(Alfa, {});
    }

    TId Order = 0;
};

// The menu lists the commands of the lines in an order of its own: "Odswież" before the sourcing.
TEST_F(OrderLineWindows, TheMenuKeepsItsOwnOrder)
{
    ExpectDialog("TAOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListMenu(lines),
                  (Lines{"Dodaj Ins", "Usuń Del", "Edytuj Spacja", "Odswież F5", "Pozyskaj F6", "Generator Ctrl+F7"}));
    });
    ExecuteOrderContain(Order);
}

// The lines are headed by the buyer, a retail one's code led by "~", and the sourcing columns explain themselves; a
// double click edits a line. Without a right on customer orders the window does not open.
TEST_F(OrderLineWindows, TheHeadingNamesTheBuyerAndADoubleClickEditsALine)
{
    const TId retail = OrThrow(InsertAgent({.Receiver = true, .Retail = true, .Name = "Sklep firmowy"}));
    const QString code = SelectValue<QString>("select Code from agent where Id=%d", retail);
    ASSERT_EQ(code.front(), QChar(1));
    Execute("update ordercard set PayAgentId=%d where Id=%d", retail, Order);
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=5000, Price=10000, VatId=1", Order, Goods);
    ExpectDialog("TAOrderContain", [&](QWidget& lines) {
        EXPECT_EQ(TextOf(lines, "CAgent"), "~" + code.mid(1) + " - Sklep firmowy");
        const QAbstractItemModel& model = *Find<ListViewBase>(lines, "VList").model();
        const Lines titles = ListTitles(lines);
        const auto hintOf = [&](const std::string& title) {
            const auto column = int(std::ranges::find(titles, title) - titles.begin());
            return model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        };
        EXPECT_EQ(hintOf("Pozyskano"), "Rezerwacja w toku - ze zleceń lub zamówień do dostawców");
        EXPECT_EQ(hintOf("Zarezerwowano"), "Rezerwacja w magazynie");
        EXPECT_EQ(hintOf("Zrealizowano"), "Wydano odbiorcy -  WZ  lub wyprodukowano \"na magazyn\" - PW");
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EItem"), "03-01-01-A");
            Type(dialog, "ECount", "4");
            Click(dialog, "BtnOk");
        });
        DoubleClickRow(lines, "03-01-01-A");
        EXPECT_EQ(ListCells(lines, "Zamówiono"), Lines{"4,000"});
    });
    ExecuteOrderContain(Order);

    LogInWith({TRight::ContractorsView});
    ExpectRightsRefusal();
    ExecuteOrderContain(Order);
    EXPECT_FALSE(IsWindowShown("TAOrderContain"));
}

// An item taken away again leaves no price, PKWiU or currency; the price's menu offers the retail and the wholesale
// price, 12,34 and 9,99, and its choice proposes the buyer's 5 % again; the PKWiU is read again once the chooser is
// closed; the calculator's quantity is taken; the remarks are saved without the blanks around them.
TEST_F(OrderLineWindows, TheEditorsButtonsFillTheLineAndItsRemarksAreTrimmed)
{
    const TId tool = AddItem(
        {.Kind = TIndexKind::Goods, .Code = "K", .Pkwiu = "25.73", .RetailPrice = 123'400, .WholesalePrice = 99'900});
    Execute("update agent set Discount=50 where Id=%d", Alfa);
    ExpectDialog("TAOrderContainEdit", [&](QWidget& dialog) {
        ChooseEntry(dialog, "EItem", "03-01-01-K");
        EXPECT_EQ(TextOf(dialog, "EPkwiu"), "25.73");
        Click(dialog, "BtnFreeze");
        ASSERT_TRUE(IsChecked(dialog, "BtnFreeze"));
        Type(dialog, "EItem", "");
        EXPECT_EQ(TextOf(dialog, "EPrice"), "0,00");
        EXPECT_EQ(TextOf(dialog, "EPkwiu"), "");
        EXPECT_FALSE(IsChecked(dialog, "BtnFreeze"));

        ChooseEntry(dialog, "EItem", "03-01-01-K");
        Type(dialog, "EDiscount", "1");
        // The menu runs a loop of its own: a timer takes its second entry once it is up.
        QStringList offered;
        QTimer taker;
        taker.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            taker.stop();
            for (const QAction* action : menu->actions())
                offered << action->text();
            menu->actions().at(1)->trigger();
            menu->close();
        });
        taker.start(10);
        Click(dialog, "EPriceBtn");
        taker.stop();
        EXPECT_EQ(offered, (QStringList{"Detaliczna: 12,3400", "Hurtowa: 9,9900"}));
        EXPECT_EQ(TextOf(dialog, "EPrice"), "9,99");
        EXPECT_EQ(TextOf(dialog, "EDiscount"), "5,0");

        ExpectDialog("TAIndexes", [tool](QWidget& picker) {
            Execute("update catalogue set Pkwiu='25.99' where VocabularyId=%d", tool);
            Press(picker, Qt::Key_Escape);
        });
        Focus(dialog, "EItem");
        Press(dialog, Qt::Key_F2);
        EXPECT_EQ(TextOf(dialog, "EPkwiu"), "25.99");

        ExpectDialog("TARecount", [](QWidget& calculator) {
            Type(calculator, "ECount", "4");
            Click(calculator, "BtnOk");
        });
        Click(dialog, "ECountBtn");
        EXPECT_EQ(TextOf(dialog, "ECount"), "4,000");
        Type(dialog, "EInfo", "  pilne  ");
        Click(dialog, "BtnOk");
    });
    EditOrderLine(Order, 0);
    EXPECT_EQ(Rows("select Count,Price,Discount,Info from orderrequest where OrderId=%d", Order),
              QStringList{"4000|99900|50|pilne"});
}

// The look-up offers items without a unit too, but the catalogue chooser takes only those with one.
TEST_F(OrderLineWindows, TheCatalogueChooserTakesOnlyItemsWithAUnit)
{
    AddItem({.Kind = TIndexKind::Goods, .Code = "BEZ", .Unit = ""});
    ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
        EXPECT_THAT(EntriesOf(dialog, "EItem"), testing::Contains("03-01-01-BEZ"));
        ExpectDialog("TAIndexes", [](QWidget& picker) {
            ExpectTaken(picker, {{"03-01-01-A", true}, {"03-01-01-BEZ", false}});
        });
        Focus(dialog, "EItem");
        Press(dialog, Qt::Key_F2);
    });
    EditOrderLine(Order, 0);
}

// The order's due date checked at saving is also the one the date is then judged by: moved meanwhile from the 20th to
// the 19th, it refuses a line due on the 20th and shows its date invalid.
TEST_F(OrderLineWindows, ADueDateMovedMeanwhileRefusesTheLineAndShowsItsDateInvalid)
{
    Execute("update ordercard set DoneDate=%d where Id=%d", ToDay(2025, 3, 20), Order);
    ExpectDialog("TAOrderContainEdit", [&](QWidget& dialog) {
        ChooseEntry(dialog, "EItem", "03-01-01-A");
        Type(dialog, "ECount", "1");
        PickDate(dialog, "ECloseDate", ToDay(2025, 3, 20));
        EXPECT_TRUE(IsValid(dialog, "ECloseDate"));
        Execute("update ordercard set DoneDate=%d where Id=%d", ToDay(2025, 3, 19), Order);
        ExpectMessage("Kolizja terminów realizacji");
        Click(dialog, "BtnOk");
        EXPECT_FALSE(IsValid(dialog, "ECloseDate"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        PickDate(dialog, "ECloseDate", ToDay(2025, 3, 19));
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(EditOrderLine(Order, 0), Goods);
    EXPECT_EQ(Rows("select DoneDate from orderrequest where OrderId=%d", Order),
              QStringList{QString::number(ToDay(2025, 3, 19))});
}

// 12,34 less 10 % is 11,11 a piece: 30 make 333,30 net and 409,96 gross at 23 %; 20 make 222,20 and 273,31.
// A new line starts at its item, a saved one at its quantity.
TEST_F(OrderLineWindows, ALineIsAddedAndLoweredWithItsValues)
{
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) { EXPECT_EQ(FocusedName(dialog), "EItem"); });
        Press(window, Qt::Key_Insert);
        AddLine(window, {"03-01-01-A", "30", "12,34", "10"}, "order_line_editor");
        EXPECT_EQ(TextOf(window, "ENetto"), "333,30");
        EXPECT_EQ(TextOf(window, "EBrutto"), "409,96");
        EXPECT_FALSE(IsShown(window, "BtnFreeze"));
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            EXPECT_EQ(FocusedName(dialog), "ECount");
            Type(dialog, "ECount", "20");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
        EXPECT_EQ(TextOf(window, "ENetto"), "222,20");
        EXPECT_EQ(TextOf(window, "EBrutto"), "273,31");
        Shot(window, "order_lines");
    });
    ExecuteOrderContain(Order);
    EXPECT_EQ(Rows("select Count,Price,Discount from orderrequest where OrderId=%d", Order),
              QStringList{"20000|123400|100"});
}

// Of a price list kept in euros the price is the customer's; a line in his currency keeps the discount it was saved
// with, not the customer's general one. Line after line, the catalogue is read once.
TEST_F(OrderLineWindows, APriceInACurrencyIsMarkedSoAndKeepsItsDiscount)
{
    const TId euro = AddValut("EUR");
    Execute("insert into pricelist set Id=2, Name='Eksport', ValutId=%d", euro);
    Execute("update catalogue set Price01=25000 where VocabularyId=%d", Goods);
    Execute("update agent set Status=2, Discount=100, ValutId=%d where Id=%d", euro, Alfa);
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Code = "B"});
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=1000, Price=30000, UseValut=1, "
            "Discount=50",
            Order, other);
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        EXPECT_TRUE(IsShown(window, "BtnFreeze"));
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            EXPECT_GT(CountStatements([&] { Type(dialog, "EItem", "9"); }), 0);
            ChooseEntry(dialog, "EItem", "03-01-01-A");
            EXPECT_EQ(TextOf(dialog, "EPrice"), "2,50");
            EXPECT_TRUE(IsChecked(dialog, "BtnFreeze"));
            Type(dialog, "ECount", "1");
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAOrderContainEdit",
                     [](QWidget& dialog) { EXPECT_EQ(CountStatements([&] { Type(dialog, "EItem", "9"); }), 0); });
        Press(window, Qt::Key_Insert);
        FocusRow(window, "03-01-01-B");
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EDiscount"), "5,0");
            Type(dialog, "ECount", "2");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
    });
    ExecuteOrderContain(Order);
    EXPECT_EQ(Rows("select VocabularyId,Count,Price,UseValut,Discount from orderrequest order by Id"),
              (QStringList{QString("%1|2000|30000|1|50").arg(other), QString("%1|1000|25000|1|100").arg(Goods)}));
}

// Another workstation agrees a contract price without a discount while an item is chosen: the line shows the
// receiver's code, price and discount of one moment, never the code of before with the price of after.
TEST_F(OrderLineWindows, AnItemsTermsAgreedMeanwhileAreProposedAsOfOneMoment)
{
    const AgentItem key{Alfa, Goods};
    OrThrow(SaveAgentIndexConditions(key, {.Sign = "A-1", .Discount = 100}));
    WriteBefore("select Price from agprice",
                [key] { OrThrow(SaveAgentIndexConditions(key, {.Sign = "A-2", .Price = 90'000, .Discount = 0})); });
    using Shown = std::tuple<QString, QString, QString>;
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            ChooseEntry(dialog, "EItem", "03-01-01-A");
            EXPECT_THAT(Shown(TextOf(dialog, "ESign"), TextOf(dialog, "EPrice"), TextOf(dialog, "EDiscount")),
                        testing::AnyOf(Shown("A-1", "0,00", "10,0"), Shown("A-2", "9,00", "0,0")));
        });
        Press(window, Qt::Key_Insert);
    });
    ExecuteOrderContain(Order);
    EndWrites();
}

TEST_F(OrderLineWindows, ALoweredLineKeepsReservationsOnlyForWhatIsLeftToDeliver)
{
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=10000, Done=4000, Price=10000", Order,
            Goods);
    for (const auto& [priority, count] : {std::pair{2, 3'000}, {1, 4'000}, {0, 2'000}})
        AddReservation({.Priority = priority, .OrderId = Order, .ExStockId = 1, .VocabularyId = Goods, .Count = count});
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Zarezerwowano"), Lines{"9,000"});
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            Type(dialog, "ECount", "3");
            ExpectMessage("Została już zrealizowana większa ilość");
            Click(dialog, "BtnOk");
            Type(dialog, "ECount", "8");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
        EXPECT_EQ(ListCells(window, "Zarezerwowano"), Lines{"4,000"});
    });
    ExecuteOrderContain(Order);
    EXPECT_EQ(Rows("select Priority,Count from reservationwait order by Priority desc"),
              (QStringList{"2|3000", "1|1000"}));
}

TEST_F(OrderLineWindows, DeletingAsksForTheEditorsRightAndSparesIssuedLines)
{
    LedgerByHand = true; // one issued row, only for the question whether the line was issued
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Code = "B"});
    for (const TId item : {Goods, other}) {
        Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=1000", Order, item);
        AddReservation({.OrderId = Order, .ExStockId = 1, .VocabularyId = item, .Count = 1'000});
    }
    Execute("insert into flow set Id=1, VocabularyId=%d", Goods);
    Execute("insert into ordercontent set FlowId=1, AgentId=%d, OrderId=%d", Alfa, Order);
    LogInWith({TRight::CustomerOrdersView});
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        ExpectRightsRefusal();
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListCells(window, "Indeks").size(), 2u);
    });
    ExecuteOrderContain(Order);

    LogInWith({TRight::CustomerOrdersView, TRight::CustomerOrdersEdit});
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        Find<ListViewBase>(window, "VList").Select({0, 1});
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListCells(window, "Indeks"), Lines{"03-01-01-A"});
    });
    ExecuteOrderContain(Order);
    EXPECT_EQ(Rows("select VocabularyId from reservationwait"), QStringList{QString::number(Goods)});
}

// At 4,000000 a line stored at 8,00 of the base currency shows 2,00 in the buyer's, and one of his at 2,00 shows 8,00
// with its mark.
TEST_F(OrderLineWindows, ABuyerInACurrencySeesPricesInEitherAtTheRate)
{
    Execute("update agent set ValutId=%d where Id=%d", AddValut("EUR"), Alfa);
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Code = "B"});
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=1000, Price=80000", Order, Goods);
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=1000, Price=20000, UseValut=1", Order,
            other);
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        Type(window, "EReprice", "4");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Cena"), (Lines{"8,00  ", "8,00 *"}));
        EXPECT_EQ(TextOf(window, "CValut"), "PLN");
        Click(window, "BtnFreeze");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Cena"), (Lines{"2,00  ", "2,00 *"}));
        EXPECT_EQ(TextOf(window, "CValut"), "EUR");
        EXPECT_EQ(TextOf(window, "ENetto"), "4,00");
        Shot(window, "order_lines_in_currency");
    });
    ExecuteOrderContain(Order);
}

TEST_F(OrderLineWindows, ABuyerWithoutACurrencyOfHisOwnPaysInTheBaseOne)
{
    Execute("update agent set ValutId=0 where Id=%d", Alfa);
    ExpectDialog("TAOrderContain", [](QWidget& window) {
        EXPECT_FALSE(IsShown(window, "BtnFreeze"));
        EXPECT_EQ(TextOf(window, "CValut"), "PLN");
    });
    ExecuteOrderContain(Order);
}

} // namespace
