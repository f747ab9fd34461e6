#include "order_window_test.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/attached_files/attached_files.h"
#include "ui/edits/edits.h"

#include <QMenu>
#include <QScopedValueRollback>

namespace {

class CustomerOrderWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
    }

    static QWidget& OpenList()
    {
        MenuOpeners[TMenuItem::Orders]();
        return ShownWindow("TAOrders");
    }

    static void AddLine(TId orderId, TId itemId, TQuantity count, TMoney price, TPercent discount, TId vatId)
    {
        Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d, VatId=%d",
                orderId, itemId, count, price, discount, vatId);
    }
};

// The figures: 12,34 less 10 % is 11,106, so 11,11 a piece; 30 of them make 333,30 net, and at the line's 23 % (the
// item's own rate in the catalogue is 8 %) 409,959, so 409,96 gross.
TEST_F(CustomerOrderWindows, ANewOrderGetsItsNumberAndItsValuesAtTheLinesRate)
{
    const TId seller = AddRecipient("handlowiec", TMessageKind::CustomerOrder);
    QWidget& list = OpenList();
    ExpectDialog("TAOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ENumber"), "######");
        EXPECT_FALSE(IsValid(dialog, "EReceiver"));
        EXPECT_FALSE(IsValid(dialog, "EBuyer"));
        Type(dialog, "ECode", "zo");
        ChooseEntry(dialog, "EBuyer", "ALFA");
        EXPECT_EQ(TextOf(dialog, "EReceiver"), TextOf(dialog, "EBuyer"));
        Type(dialog, "ERcvCode", "z/7");
        Type(dialog, "EInfo", "pilne");
        EXPECT_EQ(TextOf(dialog, "Heading"), "######-ZO");
        Shot(dialog, "order_editor_new");
        Click(dialog, "BtnOk");
    });
    // A new header goes on to its lines.
    ExpectDialog("TAOrderContain", [](QWidget& lines) { EXPECT_EQ(TextOf(lines, "CAgent"), "ALFA - Alfa Meble"); });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(list), "250001 | ZO | Alfa Meble | Alfa Meble | Z/7 | 2025-03-10 |  |  | puste | pilne");
    EXPECT_EQ(Rows("select Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d", seller),
              QStringList{QString::number(SelectValue("select Id from ordercard"))});

    const TId orderId = SelectValue("select Id from ordercard");
    AddLine(orderId, Goods, 30'000, 123'400, 100, VatId("23%"));
    ExpectDialog("TADetailSet", [](QWidget& dialog) {
        Click(dialog, "EDetailsJoin");
        Click(dialog, "EDetailsJoin");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnDetail");
    Press(list, Qt::Key_F5);
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Status"), Lines{"wpłynęło"});
    EXPECT_EQ(DetailLines(list), (Lines{"Kod | ALFA", "Netto | 333,30", "Brutto | 409,96", "Rabat | 0,0%"}));
    Shot(list, "order_list");
}

TEST_F(CustomerOrderWindows, TheStateFilterKeepsOneBoxAndTheItemFilterShowsItsQuantities)
{
    const TId open = AddOrder(Alfa, {{.ItemId = Goods, .Count = 5'000}});
    const TId closed = AddOrder(Beta, {{.ItemId = Goods, .Count = 2'000}});
    Execute("update ordercard set Closed=1 where Id=%d", closed);
    Execute("update orderrequest set Done=1500 where OrderId=%d", open);
    QWidget& list = OpenList();
    EXPECT_EQ(ListCells(list, "Odbiorca"), Lines{"Alfa Meble"});
    EXPECT_THAT(ListTitles(list), testing::Not(testing::Contains("Zamówiono")));

    Click(list, "BtnFiltrO");
    EXPECT_TRUE(IsChecked(list, "BtnFiltrC"));
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Odbiorca"), Lines{"Beta Dom"});
    Click(list, "BtnFiltrO");
    FlushTimers();
    ChooseEntry(list, "EItem", "03-01-01-A");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Do realizacji"), (Lines{"3,500", "2,000"}));
    EXPECT_EQ(ListCells(list, "Zamówiono"), (Lines{"5,000", "2,000"}));
    EXPECT_EQ(TextOf(list, "ECount"), "5,500");
    EXPECT_EQ(ListCells(list, "Status"), (Lines{"w toku", "zamknięte"}));
}

// The list's menu has an order of its own, other than the buttons': the header, its lines and the deletion first.
TEST_F(CustomerOrderWindows, TheListsMenuKeepsItsOwnOrder)
{
    AddOrder(Alfa, {{.ItemId = Goods, .Count = 5'000}});
    QWidget& list = OpenList();
    EXPECT_EQ(ButtonCaptions(list),
              (QStringList{"Nowe", "Usuń", "Edytuj", "Składniki", "Pliki obce", "Drukuj", "&Ustawienie"}));
    EXPECT_EQ(ListMenu(list), (Lines{"Dodaj Ins", "Edytuj Spacja", "Składniki Ctrl+Ins", "Usuń Del", "Odswież F5",
                                     "Eksportuj F8", "Drukuj F9", "Pliki obce F12"}));
}

// The attached files of the focused order are found by its id and by its number, as stored, with its symbol; with no
// order focused there are none.
TEST_F(CustomerOrderWindows, TheAttachedFilesAreFoundByTheOrdersIdAndNumber)
{
    const TId first = AddOrder(Alfa, {{.ItemId = Goods, .Count = 5'000}});
    const TId second = AddOrder(Beta, {{.ItemId = Goods, .Count = 1'000}});
    StorePathTemplate(TShortcutGroup::CustomerOrder, "/srv/pliki/%com.rcv.id%/%com.rcv.sy%/");
    QWidget& list = OpenList();
    for (const auto& [order, buyer, number] : {std::tuple(first, "Alfa Meble", 1), std::tuple(second, "Beta Dom", 2)}) {
        FocusRow(list, buyer);
        EXPECT_THAT(HintOf(list, "BtnShortcut").toStdString(),
                    testing::EndsWith(QString("/srv/pliki/%1/%2-ZAM/").arg(order).arg(number).toStdString()));
        EXPECT_TRUE(IsEnabled(list, "BtnShortcut"));
    }
    Execute("delete from orderrequest");
    Execute("delete from ordercard");
    Press(list, Qt::Key_F5);
    EXPECT_FALSE(IsEnabled(list, "BtnShortcut"));
}

TEST_F(CustomerOrderWindows, DeletingAsksForTheEditorsRight)
{
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 5'000}});
    LogInWith({TRight::CustomerOrdersView});
    QWidget& list = OpenList();
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"ZAM"});

    LogInWith({TRight::CustomerOrdersView, TRight::CustomerOrdersEdit});
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_TRUE(ListCells(list, "Symbol").empty());
    EXPECT_EQ(Rows("select Id from orderrequest where OrderId=%d", order), QStringList{});
}

TEST_F(CustomerOrderWindows, AHeaderDeletedMeanwhileIsNotSavedAsIfItWere)
{
    const TId order = AddOrder(Alfa, {});
    QWidget& list = OpenList();
    ExpectDialog("TAOrderEdit", [order](QWidget& dialog) {
        EXPECT_TRUE(Find<TextEdit>(dialog, "ECode").isReadOnly());
        Execute("delete from ordercard where Id=%d", order);
        Type(dialog, "ERcvCode", "Z/8");
        ExpectMessage(OrderDeletedText);
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);
    EXPECT_EQ(Rows("select Id from ordercard"), QStringList{});
}

TEST_F(CustomerOrderWindows, ARetailReceiverMakesAnOrderForStockAndAClosedHeaderIsLocked)
{
    const TId retail = OrThrow(InsertAgent({.Receiver = true, .Retail = true, .Name = "Sklep firmowy"}));
    const TId order = AddOrder(Alfa, {});
    ExpectDialog("TAOrderEdit", [&](QWidget& dialog) {
        Type(dialog, "ECode", "MAG");
        ChooseEntry(dialog, "EBuyer", "ALFA");
        ChooseEntry(dialog, "EReceiver",
                    ShownAgentCode(SelectValue<QString>("select Code from agent where Id=%d", retail)));
        EXPECT_EQ(TextOf(dialog, "ERcvCode"), "»» na magazyn");
        EXPECT_TRUE(Find<TextEdit>(dialog, "ERcvCode").isReadOnly());
        ChooseEntry(dialog, "EReceiver", "BETA");
        EXPECT_EQ(TextOf(dialog, "ERcvCode"), "");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditOrder(0));
    EXPECT_EQ(Rows("select AgentId,PayAgentId from ordercard where Code='MAG'"),
              QStringList{QString("%1|%2").arg(Beta).arg(Alfa)});

    ExpectDialog("TAOrderEdit", [](QWidget& dialog) {
        Click(dialog, "BtnClosed");
        EXPECT_TRUE(Find<Memo>(dialog, "EInfo").isReadOnly());
        Shot(dialog, "order_editor_closed");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditOrder(order));
    EXPECT_EQ(Rows("select Closed from ordercard where Id=%d", order), QStringList{"1"});

    // An order for stock opened again keeps its symbol as it is; saved with changes, it tells nobody.
    const TId seller = AddRecipient("handlowiec", TMessageKind::CustomerOrder);
    const TId forStock = AddOrder(retail, {});
    Execute("update ordercard set AgentCode='»» na magazyn' where Id=%d", forStock);
    ExpectDialog("TAOrderEdit", [](QWidget& dialog) {
        const TextEdit& symbol = Find<TextEdit>(dialog, "ERcvCode");
        EXPECT_TRUE(symbol.isReadOnly());
        EXPECT_FALSE(symbol.KeepsUpperCase());
        EXPECT_EQ(TextOf(dialog, "ERcvCode"), "»» na magazyn");
        Shot(dialog, "order_editor_for_stock");
        Type(dialog, "EInfo", "na półkę");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditOrder(forStock));
    EXPECT_EQ(Rows("select AgentCode,Info from ordercard where Id=%d", forStock),
              QStringList{"»» na magazyn|na półkę"});
    EXPECT_EQ(Rows("select MessageId from messagesend where UserId=%d", seller), QStringList{});
}

TEST_F(CustomerOrderWindows, ThePickerAcceptsWhatItsCallerAllowsAndAMessageFindsAClosedOrder)
{
    const TId alfas = AddOrder(Alfa, {});
    const TId betas = AddOrder(Beta, {});
    ExpectDialog("TAOrders", [&](QWidget& list) {
        FocusRow(list, "Beta Dom");
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        FocusRow(list, "Alfa Meble");
        Click(list, "BtnOk");
    });
    EXPECT_EQ(PickOrder({.Accepts = [&](const OrderChoice& choice) { return choice.AgentId == Alfa; }}), alfas);

    Execute("update ordercard set Closed=1 where Id=%d", betas);
    ExpectDialog("TAOrders", [&](QWidget& list) {
        EXPECT_TRUE(IsChecked(list, "BtnFiltrC"));
        EXPECT_EQ(ListCells(list, "Symbol").size(), 2u);
        EXPECT_THAT(FocusedLine(list), testing::HasSubstr("Beta Dom"));
    });
    MessageOpeners[TMessageKind::CustomerOrder](QString::number(betas));
}

} // namespace
