#include "order_window_test.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/session.h"
#include "core/sql/engine.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/orders/offers.h"
#include "entries/menu.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "orders/offers/offer_editor.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/edits/edits.h"

#include <QActionGroup>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QTextCharFormat>
#include <QTreeView>

#include <gmock/gmock.h>

namespace {

class OfferWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        Other = AddItem({.Kind = TIndexKind::Goods, .Code = "B", .VatId = VatId("8%")});
    }

    static QWidget& OpenList()
    {
        MenuOpeners[TMenuItem::EmOrders]();
        return ShownWindow("TAEmOrders");
    }

    TId AddOffer(const QString& code, TId agentId) const
    {
        return OrThrow(InsertOffer({.Code = code, .AgentId = agentId, .PayAgentId = agentId, .Info = "do 15 marca"}));
    }

    static void AddLine(TId offerId, TId itemId, TQuantity count, TMoney price, TPercent discount, TId vatId)
    {
        Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d, "
                "VatId=%d, Info='%s'",
                offerId, itemId, count, price, discount, vatId, QString("pozycja %1").arg(itemId));
    }

    TId Other = 0;
};

// 5 × 12,34 make 61,70 net; at the line's 23 % (the item's own rate is 8 %) 75,891, so 75,89 gross.
TEST_F(OfferWindows, AnOfferShowsItsValuesAtTheLinesRateAndBecomesACustomerOrderWithTheSameLines)
{
    const TId offer = AddOffer("OF", Alfa);
    AddLine(offer, Goods, 5'000, 123'400, 0, VatId("23%"));
    QWidget& list = OpenList();
    EXPECT_EQ(FocusedLine(list), "250001 | OF | Alfa Meble | Alfa Meble |  | 2025-03-10 | ");
    for (const char* date : {"Data rejestracji", "Termin realizacji"})
        EXPECT_EQ(AlignmentOf(list, date), "right") << date;
    // "Przekaż" keeps F8 but has no item of its own; the details' names stand in a column of 82 pixels.
    EXPECT_EQ(ListMenu(list, false), (Lines{"Dodaj", "Edytuj", "Treść", "Usuń", "Odswież", "Drukuj"}));
    EXPECT_EQ(Find<QTreeView>(list, "VDetails").columnWidth(0), 82);
    ExpectDialog("TADetailSet", [](QWidget& dialog) {
        Click(dialog, "EDetailsJoin");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnDetail");
    FlushTimers();
    EXPECT_EQ(DetailLines(list), (Lines{"Nazwa | ALFA", "Netto | 61,70", "Brutto | 75,89"}));
    EXPECT_TRUE(IsEnabled(list, "BtnList"));
    EXPECT_TRUE(IsEnabled(list, "BtnPrint"));
    EXPECT_EQ(HintOf(list, "BtnExport"), "Kopiuj do zamówień");
    for (const char* choice : {"MnuImCopy", "MnuExCopy"}) {
        const QActionGroup* radio = list.findChild<QAction*>(choice)->actionGroup();
        EXPECT_TRUE(radio && radio->isExclusive()) << choice;
    }
    Shot(list, "offer_list");

    ExpectDialog("TAOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECode"), "OF");
        EXPECT_EQ(TextOf(dialog, "EInfo"), "do 15 marca");
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Click(dialog, "BtnOk");
    });
    ChooseMenu(list, "MnuExCopy");
    const TId order = SelectValue("select Id from ordercard");
    EXPECT_EQ(Rows("select Number,Code,AgentId,PayAgentId,Info from ordercard"),
              QStringList{QString("250001|OF|%1|%1|do 15 marca").arg(Alfa)});
    EXPECT_EQ(
        Rows("select VocabularyId,Count,Done,Price,Discount,VatId,Info from orderrequest where OrderId=%d", order),
        QStringList{QString("%1|5000|0|123400|0|%2|pozycja %1").arg(Goods).arg(VatId("23%"))});
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"OF"});
}

TEST_F(OfferWindows, ANewOfferIsNumberedAndAnnouncedAndACopyGetsItsOwnNumberWithTheSameLines)
{
    const TId seller = AddRecipient("handlowiec", TMessageKind::CustomerOrder);
    SetStaticValue(TStaticKey::OfferRemarks, "Ceny netto.");
    QWidget& list = OpenList();
    ExpectDialog("TAEmOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ENumber"), "######");
        Type(dialog, "ECode", "of");
        ChooseEntry(dialog, "EBuyer", "ALFA");
        EXPECT_EQ(TextOf(dialog, "EReceiver"), "ALFA");
        ChooseEntry(dialog, "EReceiver", "BETA");
        Click(dialog, "BtnList");
        EXPECT_EQ(TextOf(dialog, "EInfo"), "Ceny netto.");
        Type(dialog, "ECloseDate", "2025-03-09");
        EXPECT_FALSE(IsValid(dialog, "ECloseDate"));
        Type(dialog, "ECloseDate", "2025-03-20");
        EXPECT_TRUE(IsValid(dialog, "ECloseDate"));
        Shot(dialog, "offer_editor_new");
        Click(dialog, "BtnOk");
    });
    // A new offer's lines open at once.
    ExpectDialog("TAEmOrderContain", [](QWidget& lines) { EXPECT_EQ(TextOf(lines, "CAgent"), "ALFA - Alfa Meble"); });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(list), "250001 | OF | Alfa Meble | Beta Dom |  | 2025-03-10 | 2025-03-20");
    const TId offer = SelectValue("select Id from emordercard");
    EXPECT_EQ(Rows("select Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d", seller),
              QStringList{QString::number(offer)});

    AddLine(offer, Other, 2'000, 50'000, 50, VatId("8%"));
    AddLine(offer, Goods, 1'000, 10'000, 0, VatId("23%"));
    ExpectDialog("TAEmOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EReceiver"), "BETA");
        Type(dialog, "ECode", "kopia");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_F8);
    EXPECT_EQ(FocusedLine(list), "250002 | KOPIA | Alfa Meble | Beta Dom |  | 2025-03-10 | 2025-03-20");
    const TId copy = SelectValue("select max(Id) from emordercard");
    const auto lines = [](TId id) {
        return Rows("select VocabularyId,Count,Price,Discount,VatId,Info from emorderrequest where OrderId=%d "
                    "order by Id",
                    id);
    };
    EXPECT_EQ(lines(copy), lines(offer));
    EXPECT_EQ(lines(copy).size(), 2u);

    // A copy given up writes nothing.
    ExpectDialog("TAEmOrderEdit", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
    Press(list, Qt::Key_F8);
    EXPECT_EQ(ListCells(list, "Symbol").size(), 2u);
}

TEST_F(OfferWindows, DeletingAsksForTheEditorsRightAndAnOfferDeletedMeanwhileIsNotSaved)
{
    const TId offer = AddOffer("OF", Alfa);
    AddLine(offer, Goods, 1'000, 10'000, 0, VatId("23%"));
    LogInWith({TRight::CustomerOrdersView});
    QWidget& list = OpenList();
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"OF"});

    LogInWith({TRight::CustomerOrdersView, TRight::CustomerOrdersEdit});
    ExpectDialog("TAEmOrderEdit", [offer](QWidget& dialog) {
        EXPECT_TRUE(Find<TextEdit>(dialog, "ECode").isReadOnly());
        Type(dialog, "ECloseDate", "2025-03-01");
        EXPECT_FALSE(IsValid(dialog, "ECloseDate"));
        Type(dialog, "ECloseDate", "2025-03-12");
        Execute("update emorderrequest set DoneDate=%d where OrderId=%d", ToDay(2025, 3, 14), offer);
        ExpectMessage("Kolizja terminów realizacji");
        Click(dialog, "BtnOk");
        Execute("delete from emordercard where Id=%d", offer);
        ExpectMessage(OrderDeletedText);
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);

    const TId other = AddOffer("NOWA", Beta);
    AddLine(other, Goods, 1'000, 10'000, 0, VatId("23%"));
    Press(list, Qt::Key_F5);
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_TRUE(ListCells(list, "Symbol").empty());
    EXPECT_EQ(Rows("select Id from emorderrequest where OrderId=%d", other), QStringList{});
}

// The list is one window, brought forward when it is opened again; typing finds an offer in the column sorted by; a
// delete that the server refuses says so in its words, reads the list again and deletes nothing.
TEST_F(OfferWindows, TheListIsOneWindowFindsWhatIsTypedAndReportsARefusedDelete)
{
    const TId offer = AddOffer("OF", Alfa);
    AddLine(offer, Goods, 1'000, 10'000, 0, VatId("23%"));
    AddOffer("ZAP", Beta);
    QWidget& list = OpenList();
    MenuOpeners[TMenuItem::Orders]();
    QWidget& orders = ShownWindow("TAOrders");
    orders.activateWindow();
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), &orders);
    MenuOpeners[TMenuItem::EmOrders]();
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &list);
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(),
                                    [](const QWidget* window) { return window->objectName() == "TAEmOrders"; }),
              1);
    orders.close();

    ClickTitle(list, "Symbol");
    FocusRow(list, "OF");
    TypeText(list, "za");
    EXPECT_THAT(FocusedLine(list), testing::HasSubstr("| ZAP |"));

    FocusRow(list, "OF");
    Engine().BeforeStatement = [](const Sql& statement) {
        if (statement.Bytes().startsWith("delete from emorderrequest"))
            throw EQuery(1105, "awaria na próbę");
    };
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Błąd wewnętrzny 1105: awaria na próbę");
    Press(list, Qt::Key_Delete);
    Engine().BeforeStatement = nullptr;
    EXPECT_EQ(ListCells(list, "Symbol").size(), 2U);
    EXPECT_EQ(Rows("select count(*) from emorderrequest where OrderId=%d", offer), QStringList{"1"});
}

// "Symbol obcy" says what it is for and takes 24 characters, in capitals; the due date's calendar marks Saturdays and
// Sundays; a contractor added while the chooser was open is offered once it is cancelled. Counters changed by hand
// refuse the new offer in the words of their check, and the dialog keeps what was typed.
TEST_F(OfferWindows, TheHeaderExplainsItsFieldsAndKeepsItsDataWhenTheCountersAreBroken)
{
    ExpectDialog("TAEmOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(HintOf(dialog, "ERcvCode"), "Symbol zamówienia u odbiorcy");
        Type(dialog, "ERcvCode", "abcdefghij" + QString(20, 'x'));
        EXPECT_EQ(TextOf(dialog, "ERcvCode"), "ABCDEFGHIJ" + QString(14, 'X'));

        Focus(dialog, "ECloseDate");
        Press(dialog, Qt::Key_F2);
        const QList<QCalendarWidget*> calendars = Find(dialog, "ECloseDate").findChildren<QCalendarWidget*>();
        ASSERT_EQ(calendars.size(), 1);
        const QCalendarWidget& calendar = *calendars.front();
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            EXPECT_EQ(calendar.weekdayTextFormat(day).foreground().color(), QColor(Qt::red)) << day;
        EXPECT_NE(calendar.weekdayTextFormat(Qt::Friday).foreground().color(), QColor(Qt::red));
        Shot(*calendar.window(), "offer_calendar");
        Press(*calendar.window(), Qt::Key_Escape);

        ExpectDialog("TAAgents", [](QWidget& chooser) {
            AddAgent("GAMMA", "Gamma Sklep");
            Press(chooser, Qt::Key_Escape);
        });
        Focus(dialog, "EBuyer");
        Press(dialog, Qt::Key_F2);
        ChooseEntry(dialog, "EBuyer", "GAMMA");
        Type(dialog, "ECode", "OF");

        Execute("insert into state set Id=1, Sub=16, Value=7 on duplicate key update Value=Value+5");
        ExpectMessage("Baza danych stracila integralność");
        Click(dialog, "BtnOk");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(TextOf(dialog, "ENumber"), "######");
        EXPECT_EQ(TextOf(dialog, "EBuyer"), "GAMMA");
        EXPECT_EQ(TextOf(dialog, "ERcvCode"), "ABCDEFGHIJ" + QString(14, 'X'));
        ExpectMessage("Dane nie zostały zapisane.", MsgButton::No);
        Click(dialog, "BtnCancel");
    });
    EditEmOrder(0);
    EXPECT_EQ(Rows("select Id from emordercard"), QStringList{});
}

TEST_F(OfferWindows, EachUserKeepsAFooterOfHisOwnButTheAdministrator)
{
    const TId user = LogInWith({TRight::CustomerOrdersEdit});
    ExpectDialog("TAEmOrderEdit", [](QWidget& editor) {
        ExpectDialog("TASignatureEdit", [](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "ESignature", "Jan Nowak\ntel. 600 100 200");
            Shot(dialog, "offer_signature");
            Click(dialog, "BtnOk");
        });
        Click(editor, "BtnSignature");
    });
    EditEmOrder(0);
    EXPECT_EQ(Rows("select Signature from user where Id=%d", user), QStringList{"Jan Nowak\r\ntel. 600 100 200"});

    // A footer that cannot be saved is not taken for saved.
    ExpectDialog("TASignatureEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ESignature"), "Jan Nowak\ntel. 600 100 200");
        Type(dialog, "ESignature", "inny");
        Execute("alter table user change Signature Podpis mediumtext");
        ExpectMessage("Signature");
        Click(dialog, "BtnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(ExecuteSignatureEdit());
    Execute("alter table user change Podpis Signature mediumtext");

    CurrentUserId = AdministratorId;
    ExpectDialog("TASignatureEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ESignature"), "Administrator nie powinien mieć podpisu");
        EXPECT_TRUE(Find<Memo>(dialog, "ESignature").isReadOnly());
    });
    ExecuteSignatureEdit();
}

} // namespace

namespace {

// A line that the order already has stops the copy, which then leaves none of the offer's lines behind.
TEST_F(OfferWindows, ACopyThatFailsLeavesNoLines)
{
    const TId offer = AddOffer("OF", Alfa);
    AddLine(offer, Goods, 1'000, 10'000, 0, VatId("23%"));
    AddLine(offer, Other, 2'000, 20'000, 0, VatId("23%"));
    const TId order = AddOrder(Alfa, {{.ItemId = Other, .Count = 3'000}});
    EXPECT_FALSE(CopyOfferToOrder(offer, order));
    EXPECT_EQ(Rows("select VocabularyId,Count from orderrequest where OrderId=%d", order),
              QStringList{QString("%1|3000").arg(Other)});
    Execute("delete from ordercard where Id=%d", order);
    EXPECT_EQ(CopyOfferToOrder(offer, order), Refuse(OrderDeletedText));
}

} // namespace
