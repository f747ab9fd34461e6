#include "order_window_test.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/dictionaries/currencies.h"
#include "data/documents/register.h"
#include "data/orders/supplier_orders.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "support/orders.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/edits/edits.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>

namespace {

class SupplierOrderWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        // The lines' window has a test of its own: here it only has to be reached.
        ExecuteExOrderContain = [this](TId id) { m_linesOpened = id; };
    }

    void TearDown() override
    {
        // What a test bound in their place must not outlive it.
        ExecuteExOrderContain = {};
        PrintDocExOrder = {};
        OpenExOrderMail = {};
        BindOrderEntries();
        OrderWindowTest::TearDown();
    }

    static QWidget& OpenList()
    {
        MenuOpeners[TMenuItem::ExOrders]();
        return ShownWindow("TAExOrders");
    }

    static TId AddHeader(TId supplierId, const QString& code)
    {
        return OrThrow(InsertSupplierOrder({.Code = code, .AgentId = supplierId, .ValutId = GetBaseValutId()}));
    }

    static void AddLine(TId orderId, TId itemId, TQuantity count, TMoney price, TQuantity done = 0)
    {
        Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Done=%d", orderId,
                itemId, count, price, done);
    }

    TId m_linesOpened = 0;
};

TEST(SupplierOrderStates, FollowTheLinesFirstAndTheDatesLast)
{
    using enum TOrderState;
    const struct {
        SupplierOrderProgress Progress;
        TOrderState State;
    } cases[] = {
        {{}, Empty},
        {{.Ordered = 0, .Lacking = false, .SendDate = 9000}, Empty},
        // Received in full, though it was never sent.
        {{.Ordered = 5'000, .Received = 5'000}, Closed},
        // Received in part, whatever the dates say.
        {{.Ordered = 5'000, .Received = 1, .Lacking = true, .SendDate = 9000, .AcceptDate = 9001}, InProgress},
        {{.Ordered = 5'000, .Lacking = true, .SendDate = 9000, .AcceptDate = 9001}, Confirmed},
        {{.Ordered = 5'000, .Lacking = true, .SendDate = 9000}, Sent},
        {{.Ordered = 5'000, .Lacking = true}, Created},
    };
    for (const auto& [progress, state] : cases)
        EXPECT_EQ(SupplierOrderStateOf(progress), state) << OrderStateNames[state].toStdString();
}

// The first order of 2025 is 250001. BETA trades in euro and ALFA names no currency, so choosing it keeps the one
// shown.
TEST_F(SupplierOrderWindows, ANewOrderIsNumberedTakesTheSuppliersCurrencyAndGoesOnToItsLines)
{
    const TId buyer = AddRecipient("tomasz", TMessageKind::SupplierOrder);
    const TId euro = AddValut("EUR");
    Execute("update agent set ValutId=%d where Id=%d", euro, Beta);
    Execute("update agent set ValutId=0 where Id=%d", Alfa);
    const QString base = SelectValue<QString>("select Code from valut where Id=%d", GetBaseValutId());
    QWidget& list = OpenList();
    ExpectDialog("TAExOrderEdit", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ENumber"), "######");
        EXPECT_EQ(TextOf(dialog, "EValut"), base);
        EXPECT_FALSE(IsValid(dialog, "ESupplier"));
        Type(dialog, "ECode", "zd");
        ChooseEntry(dialog, "ESupplier", "ALFA");
        EXPECT_EQ(TextOf(dialog, "EValut"), base);
        ChooseEntry(dialog, "ESupplier", "BETA");
        EXPECT_EQ(TextOf(dialog, "EValut"), "EUR");
        ChooseEntry(dialog, "ESupplier", "ALFA");
        EXPECT_EQ(TextOf(dialog, "EValut"), "EUR");
        ChooseEntry(dialog, "ESupplier", "BETA");
        Type(dialog, "EInfo", "do piątku\rpaleta");
        Type(dialog, "ESendDate", "2025-03-10");
        EXPECT_EQ(TextOf(dialog, "Heading"), "######-ZD");
        Shot(dialog, "supplier_order_editor_new");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    const TId id = SelectValue("select Id from exordercard");
    EXPECT_EQ(m_linesOpened, id);
    EXPECT_EQ(FocusedLine(list), "250001 | ZD | Beta Dom | 2025-03-10 |  | puste | do piątku paleta");
    EXPECT_EQ(
        Rows("select Number,Code,AgentId,ValutId,SendDate,AcceptDate,Info from exordercard"),
        QStringList{QString("250001|ZD|%1|%2|%3|0|do piątku\rpaleta").arg(Beta).arg(euro).arg(ToDay(2025, 3, 10))});
    EXPECT_EQ(
        Rows("select Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d and M.Kind=2", buyer),
        QStringList{QString::number(id)});

    // A saved order keeps its symbol and supplier, and its remarks come back as they were typed.
    ExpectDialog("TAExOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "Heading"), "250001-ZD");
        EXPECT_TRUE(Find<TextEdit>(dialog, "ECode").isReadOnly());
        EXPECT_TRUE(Find<TAutoAdjust>(dialog, "ESupplier").isReadOnly());
        EXPECT_EQ(TextOf(dialog, "EInfo"), "do piątku\npaleta");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        // A delivery before the order was sent is no date to save.
        Type(dialog, "EAcceptDate", "2025-03-09");
        EXPECT_FALSE(IsValid(dialog, "EAcceptDate"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EAcceptDate", "2025-03-14");
        Shot(dialog, "supplier_order_editor");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);
    EXPECT_THAT(FocusedLine(list), testing::HasSubstr("2025-03-10 | 2025-03-14 | puste"));
    EXPECT_EQ(SelectValue("select count(*) from message where Kind=2"), 1);
}

TEST_F(SupplierOrderWindows, AnEmptyOrderIsOpenAndClosedAndTheItemFilterShowsItsQuantities)
{
    const TId empty = AddHeader(Alfa, "PUSTE");
    const TId open = AddHeader(Beta, "OTW");
    const TId closed = AddHeader(Beta, "ZAM");
    const TId other = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "B"});
    AddLine(open, Goods, 10'000, 73'500, 4'000);
    AddLine(open, other, 2'000, 10'000);
    AddLine(closed, Goods, 5'000, 70'000, 5'000);
    Execute("update exordercard set Number=50012 where Id=%d", empty);
    QWidget& list = OpenList();
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Symbol"), (Lines{"PUSTE", "OTW"}));
    EXPECT_EQ(ListCells(list, "Nr"), (Lines{"50012", "250002"}));
    EXPECT_EQ(ListCells(list, "Status"), (Lines{"puste", "w toku"}));
    EXPECT_THAT(ListTitles(list), testing::Not(testing::Contains("Zamówiono")));

    Click(list, "BtnFiltrO");
    EXPECT_TRUE(IsChecked(list, "BtnFiltrC"));
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Symbol"), (Lines{"PUSTE", "ZAM"}));
    EXPECT_EQ(ListCells(list, "Status"), (Lines{"puste", "zamknięte"}));

    Click(list, "BtnFiltrO");
    FlushTimers();
    ChooseEntry(list, "EItem", "03-01-01-A");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Symbol"), (Lines{"PUSTE", "OTW", "ZAM"}));
    EXPECT_EQ(ListCells(list, "Do realizacji"), (Lines{"", "6,000", ""}));
    EXPECT_EQ(ListCells(list, "Zamówiono"), (Lines{"", "10,000", "5,000"}));
    EXPECT_EQ(TextOf(list, "ECount"), "6,000");
    Shot(list, "supplier_order_list");
}

// The buttons stand as their keys are told, the export before the printout and the attached files last; the list's menu
// holds the commands of the keys in the same order, with the reload before the files.
TEST_F(SupplierOrderWindows, TheButtonsAndTheListsMenuStandInTheirOrder)
{
    AddHeader(Beta, "ZAM");
    QWidget& list = OpenList();
    EXPECT_EQ(ButtonCaptions(list),
              (QStringList{"Nowe", "Usuń", "Edytuj", "Składniki", "Eksportuj", "Drukuj", "Pliki obce", "&Ustawienie"}));
    const Lines menu = ListMenu(list, false);
    EXPECT_EQ(Lines(menu.begin(), menu.begin() + std::min<size_t>(6, menu.size())),
              (Lines{"Dodaj", "Edytuj", "Składniki", "Usuń", "Odswież", "Pliki obce"}));
}

// 25 at 7,35 make 183,75; the order without lines must not show them too.
TEST_F(SupplierOrderWindows, AnOrderWithoutLinesShowsNoneOfTheDetailsFocusedBefore)
{
    const TId full = AddHeader(Beta, "ZD");
    AddHeader(Alfa, "PUSTE");
    AddLine(full, Goods, 25'000, 73'500);
    QWidget& list = OpenList();
    FlushTimers();
    FocusRow(list, "ZD");
    FlushTimers();
    EXPECT_EQ(DetailLines(list), (Lines{"Kod | BETA", "Netto | 183,75"}));
    FocusRow(list, "PUSTE");
    FlushTimers();
    EXPECT_EQ(DetailLines(list), (Lines{"Kod | ALFA", "Netto | "}));
}

// A supplier's price has four decimals: each line is its quantity times its whole price, rounded to grosze once, as
// the lines window and the printout value it.
TEST_F(SupplierOrderWindows, TheNetValuesEachLineAtItsWholePrice)
{
    const struct {
        QString Code;
        TQuantity Count;
        TMoney Price;
        std::string Net;
    } cases[] = {
        {"TYSIAC", 1'000'000, 1'450, "145,00"},
        {"TRZY", 3'000, 23'333, "7,00"},
        {"SIEDEM", 7'000, 12'345, "8,64"},
    };
    for (const auto& c : cases)
        AddLine(AddHeader(Alfa, c.Code), Goods, c.Count, c.Price);
    QWidget& list = OpenList();
    FlushTimers();
    for (const auto& c : cases) {
        FocusRow(list, c.Code);
        FlushTimers();
        EXPECT_EQ(DetailLines(list), (Lines{"Kod | ALFA", "Netto | " + c.Net})) << c.Code.toStdString();
    }
}

TEST_F(SupplierOrderWindows, DeletingAsksForTheEditorsRightAndSparesAnOrderThatAReceiptTookFrom)
{
    const TId order = AddExOrder(Beta, {{.ItemId = Goods, .Count = 5'000}});
    const TId received = AddExOrder(Beta, {{.ItemId = Goods, .Count = 5'000}});
    Execute("insert into exordercontent set FlowId=1, AgentId=%d, OrderId=%d", Beta, received);
    const TId customerOrder = AddOrder(Alfa, {{.ItemId = Goods, .Count = 5'000}});
    AddReservation({.OrderId = customerOrder, .ExOrderId = order, .VocabularyId = Goods, .Count = 2'000});
    LogInWith({TRight::SupplierOrdersView});
    QWidget& list = OpenList();
    FocusRow(list, QString::number(SelectValue("select Number from exordercard where Id=%d", order)));
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol").size(), 2u);

    LogInWith({TRight::SupplierOrdersView, TRight::OrderGeneration});
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(Rows("select Id from exordercard"), QStringList{QString::number(received)});
    EXPECT_EQ(Rows("select OrderId from exorderrequest"), QStringList{QString::number(received)});
    EXPECT_EQ(Rows("select Id from reservationwait"), QStringList{});

    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Zamówienie jest użyte w dokumentach");
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol").size(), 1u);
}

// The refusal is read over the list as it is stored, here without the order that another workstation deleted.
TEST_F(SupplierOrderWindows, ARefusedDeleteIsToldOverTheListReadAgain)
{
    const TId received = AddExOrder(Beta, {{.ItemId = Goods, .Count = 5'000}});
    const TId other = AddExOrder(Beta, {{.ItemId = Goods, .Count = 5'000}});
    Execute("insert into exordercontent set FlowId=1, AgentId=%d, OrderId=%d", Beta, received);
    QWidget& list = OpenList();
    FocusRow(list, QString::number(SelectValue("select Number from exordercard where Id=%d", received)));
    EXPECT_TRUE(DeleteSupplierOrder(other));
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectDialog("TMsgDialog", [&list](QWidget& message) {
        EXPECT_EQ(Find<QLabel>(message, "Text").text(), "Zamówienie jest użyte w dokumentach");
        EXPECT_EQ(ListCells(list, "Symbol").size(), 1u);
        message.findChild<QButtonGroup*>()->button(int(MsgButton::Ok))->click();
    });
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(Rows("select Id from exordercard"), QStringList{QString::number(received)});
}

TEST_F(SupplierOrderWindows, WhatWasDeletedMeanwhileIsNotSavedAsIfItWere)
{
    const TId order = AddHeader(Beta, "ZD");
    QWidget& list = OpenList();
    ExpectDialog("TAExOrderEdit", [order](QWidget& dialog) {
        Execute("delete from exordercard where Id=%d", order);
        Type(dialog, "EInfo", "pilne");
        ExpectMessage(OrderDeletedText);
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);
    EXPECT_EQ(Rows("select Id from exordercard"), QStringList{});

    // A supplier gone before a new order is saved takes no number with him.
    const TId gone = AddAgent("GAMMA");
    const qint64 counter = SelectValue("select Value from state where Id=1 and Sub=10");
    ExpectDialog("TAExOrderEdit", [gone](QWidget& dialog) {
        Type(dialog, "ECode", "ZD");
        ChooseEntry(dialog, "ESupplier", "GAMMA");
        Execute("delete from agent where Id=%d", gone);
        ExpectMessage("Kontrahent został skasowany");
        Click(dialog, "BtnOk");
    });
    EXPECT_FALSE(EditExOrder(0));
    EXPECT_EQ(Rows("select Id from exordercard"), QStringList{});
    EXPECT_EQ(SelectValue("select Value from state where Id=1 and Sub=10"), counter);
}

TEST_F(SupplierOrderWindows, ThePickerAcceptsWhatItsCallerAllowsAndAMessageFindsAClosedOrder)
{
    const TId alfas = AddExOrder(Alfa, {{.ItemId = Goods, .Count = 1'000}});
    const TId betas = AddExOrder(Beta, {{.ItemId = Goods, .Count = 1'000}});
    ExpectDialog("TAExOrders", [&](QWidget& list) {
        EXPECT_EQ(ListCells(list, "Symbol").size(), 2u);
        FocusRow(list, "Beta Dom");
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        FocusRow(list, "Alfa Meble");
        Click(list, "BtnOk");
    });
    EXPECT_EQ(PickExOrder({.Accepts = [&](const OrderChoice& choice) { return choice.AgentId == Alfa; }}), alfas);

    Execute("update exorderrequest set Done=Count where OrderId=%d", betas);
    ExpectDialog("TAExOrders", [&](QWidget& list) {
        EXPECT_TRUE(IsChecked(list, "BtnFiltrC"));
        EXPECT_EQ(ListCells(list, "Symbol").size(), 2u);
        EXPECT_THAT(FocusedLine(list), testing::HasSubstr("Beta Dom"));
    });
    MessageOpeners[TMessageKind::SupplierOrder](QString::number(betas));
}

// A receipt of all 25 closes the order, and the 12 that ALFA's order waited for are then held in stock for it.
TEST_F(SupplierOrderWindows, AReceiptOfTheWholeOrderClosesItAndReservesWhatWasWaitedFor)
{
    const TId order = AddHeader(Beta, "ZD");
    AddLine(order, Goods, 25'000, 73'500);
    const TId customerOrder = AddOrder(Alfa, {{.ItemId = Goods, .Count = 20'000}});
    AddReservation({.OrderId = customerOrder, .ExOrderId = order, .VocabularyId = Goods, .Count = 12'000});
    const TId stock = StockOf(TStockType::HAN);
    OrThrow(RegisterPZ({.DocType = TDocType::PZ,
                        .StockId = stock,
                        .AgentId = Beta,
                        .OrderId = order,
                        .Lines = {{.VocabularyId = Goods, .Count = 25'000, .Price = 73'500, .FromOrder = true}}}));
    EXPECT_EQ(Rows("select OrderId,ExOrderId,ExStockId,Count from reservationwait"),
              QStringList{QString("%1|0|%2|12000").arg(customerOrder).arg(stock)});
    QWidget& list = OpenList();
    Click(list, "BtnFiltrC");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Status"), Lines{"zamknięte"});
}

// A kind chosen under the arrow of "Drukuj" prints at once, and F11 puts the same kind into the letter.
TEST_F(SupplierOrderWindows, TheLetterTakesThePrintoutsKind)
{
    const TId order = AddHeader(Beta, "ZD");
    std::vector<std::pair<TId, int>> printed;
    std::vector<std::pair<TId, int>> mailed;
    PrintDocExOrder = [&](TId id, int kind) { printed.emplace_back(id, kind); };
    OpenExOrderMail = [&](TId id, int kind) { mailed.emplace_back(id, kind); };
    QWidget& list = OpenList();
    Press(list, Qt::Key_F11);
    ChooseMenu(list, "MnuWithoutPrices");
    Press(list, Qt::Key_F11);
    EXPECT_EQ(printed, (std::vector<std::pair<TId, int>>{{order, 2}}));
    EXPECT_EQ(mailed, (std::vector<std::pair<TId, int>>{{order, 3}, {order, 2}}));
}

// The reservation window shows the supplier order that a customer's line waits for, and the PZ links one.
TEST_F(SupplierOrderWindows, TheWindowsThatWaitedForTheHeaderOpenIt)
{
    const TId order = AddHeader(Beta, "ZD");
    AddLine(order, Goods, 25'000, 73'500);
    const TId customerOrder = AddOrder(Alfa, {{.ItemId = Goods, .Count = 20'000}});
    AddReservation({.OrderId = customerOrder, .ExOrderId = order, .VocabularyId = Goods, .Count = 12'000});
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        FocusRow(window, "250001-ZD");
        EXPECT_TRUE(IsEnabled(window, "BtnProgress"));
        ExpectDialog("TAExOrderEdit", [](QWidget& editor) { EXPECT_EQ(TextOf(editor, "Heading"), "250001-ZD"); });
        Press(window, Qt::Key_F6);
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, customerOrder, TReservationMode::OrderNeed);
}

} // namespace
