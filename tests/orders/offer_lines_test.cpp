#include "order_window_test.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/orders/offers.h"
#include "entries/orders.h"
#include "orders/lines/offer_lines.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/lists/list_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

class OfferLineWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        Other = AddItem({.Kind = TIndexKind::Goods, .Code = "B", .VatId = VatId("23%")});
        Offer = OrThrow(InsertOffer({.Code = "OF", .AgentId = Beta, .PayAgentId = Alfa, .DoneDate = Due}));
    }

    void AddOfferLine(TId itemId, TMoney price, bool useValut = false) const
    {
        Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=1000, Price=%d, UseValut=%d", Offer,
                itemId, price, useValut);
    }

    QStringList StoredLines() const
    {
        return Rows("select VocabularyId,Count,Price,UseValut,Discount,DoneDate from emorderrequest where OrderId=%d"
                    " order by Id",
                    Offer);
    }

    static bool IsReadOnly(const QWidget& dialog, const QString& name)
    {
        return Find<QLineEdit>(dialog, name).isReadOnly();
    }

    const TDay Due = ToDay(2025, 3, 31);
    TId Other = 0;
    TId Offer = 0;
};

// 12,34 less 10 % is 11,106, so 11,11 a piece, and 2,5 of them 27,775, so 27,78; the discount reads as a figure of
// one decimal under its caption. A buyer without a currency of his own sees no currency row.
TEST_F(OfferLineWindows, ALineIsTypedInChangedWithinTheOffersDatesAndOfferedOnce)
{
    Execute("update agent set ValutId=0 where Id=%d", Alfa);
    const TDay date = ToDay(2025, 3, 20);
    ExpectDialog("TAEmOrderContain", [date](QWidget& window) {
        EXPECT_EQ(TextOf(window, "CAgent"), "ALFA - Alfa Meble");
        EXPECT_FALSE(IsShown(window, "BtnFreeze"));
        EXPECT_FALSE(IsShown(window, "EBrutto"));
        EXPECT_EQ(TextOf(window, "CValut"), "PLN");
        AddLine(window, {"03-01-01-A", "2,5", "12,34", "10"}, "offer_line_editor");
        for (const auto& [column, cell] : {std::pair{"Ilość", "2,500"},
                                           {"Cena", "12,34"},
                                           {"%Rabatu", "10,0"},
                                           {"Wartość", "27,78"},
                                           {"Termin", ""}})
            EXPECT_EQ(ListCells(window, column), Lines{cell}) << column;
        EXPECT_EQ(TextOf(window, "ENetto"), "27,78");

        ExpectDialog("TAEmOrderContainEdit", [](QWidget& dialog) {
            ChooseEntry(dialog, "EItem", "03-01-01-A");
            Type(dialog, "ECount", "1");
            ExpectMessage("Taki składnik już istnieje");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Insert);

        ExpectDialog("TAEmOrderContainEdit", [date](QWidget& dialog) {
            EXPECT_TRUE(IsReadOnly(dialog, "EItem"));
            EXPECT_EQ(TextOf(dialog, "ESource"), "250001-OF");
            Type(dialog, "ECount", "3");
            for (const auto& [typed, valid] :
                 {std::pair{"2025-03-09", false}, {"2025-04-01", false}, {"2025-03-31", true}, {"2025-03-20", true}}) {
                Type(dialog, "ECloseDate", typed);
                EXPECT_EQ(IsValid(dialog, "ECloseDate"), valid) << typed;
            }
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
        EXPECT_EQ(ListCells(window, "Termin"), Lines{"2025.03.20"});
        EXPECT_EQ(TextOf(window, "ENetto"), "33,33");
        Shot(window, "offer_lines");
    });
    ExecuteEmOrderContain(Offer);
    EXPECT_EQ(StoredLines(), QStringList{QString("%1|3000|123400|0|100|%2").arg(Goods).arg(date)});
}

// What changed on another workstation since the editor opened is refused at saving, and nothing is written.
TEST_F(OfferLineWindows, TheEditorRefusesADateBeyondTheOffersAndALineOrOfferDeletedMeanwhile)
{
    AddOfferLine(Goods, 100'000);
    ExpectDialog("TAEmOrderContainEdit", [this](QWidget& dialog) {
        Type(dialog, "ECount", "2");
        Type(dialog, "ECloseDate", "2025-03-20");
        Execute("update emordercard set DoneDate=%d where Id=%d", ToDay(2025, 3, 15), Offer);
        ExpectMessage("Kolizja terminów realizacji");
        Click(dialog, "BtnOk");
        Type(dialog, "ECloseDate", "2025-03-14");
        Execute("delete from emorderrequest where OrderId=%d", Offer);
        ExpectMessage("Ten składnik zostal skasowany");
        Click(dialog, "BtnOk");
        Execute("delete from emordercard where Id=%d", Offer);
        ExpectMessage(OrderDeletedText);
        Click(dialog, "BtnOk");
    });
    EXPECT_FALSE(ExecuteEmOrderContainEdit(Offer, Goods));
    EXPECT_EQ(Rows("select Id from emorderrequest"), QStringList{});
}

// At 4,000000 a base-currency line of 100,00 is 25,00 of the buyer's, and a contract price of 20,00 is his already,
// though the contract is the receiver's.
TEST_F(OfferLineWindows, ABuyerInACurrencySeesEachLineInHisAtTheRate)
{
    Execute("update agent set ValutId=%d where Id=%d", AddValut("EUR"), Alfa);
    AddOfferLine(Goods, 1'000'000);
    AddOfferLine(Other, 200'000, true);
    ExpectDialog("TAEmOrderContain", [](QWidget& window) {
        // Under the list from left to right: the currency, its box, the net and the rate.
        std::vector<int> lefts;
        for (const char* name : {"CValut", "BtnFreeze", "ENetto", "EReprice"})
            lefts.push_back(FindWidget(window, name).mapTo(&window, QPoint()).x());
        EXPECT_TRUE(std::ranges::is_sorted(lefts)) << lefts[0] << " " << lefts[1] << " " << lefts[2] << " " << lefts[3];
        Type(window, "EReprice", "4");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Cena"), (Lines{"100,00 ", "80,00*"}));
        EXPECT_EQ(TextOf(window, "CValut"), "PLN");
        Click(window, "BtnFreeze");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Cena"), (Lines{"25,00 ", "20,00*"}));
        EXPECT_EQ(TextOf(window, "CValut"), "EUR");
        EXPECT_EQ(TextOf(window, "ENetto"), "45,00");
        Shot(window, "offer_lines_in_currency");
    });
    ExecuteEmOrderContain(Offer);
}

// The receiver's contract price is in his currency and takes no discount; without the box ticked the item's discount
// rule applies. A price list kept in euros gives a price in the customer's currency too.
TEST_F(OfferLineWindows, APriceInTheCustomersCurrencyHasNoDiscount)
{
    const TId euro = AddValut("EUR");
    Execute("insert into pricelist set Id=2, Name='Eksport', ValutId=%d", euro);
    Execute("update catalogue set Price01=25000 where VocabularyId=%d", Other);
    Execute("update agent set Status=2, Discount=100, ValutId=%d where Id=%d", euro, Beta);
    Execute("insert into agprice set AgentId=%d, VocabularyId=%d, Price=70000", Beta, Goods);
    Execute("insert into discount set AgentId=%d, VocabularyId=%d, Discount=50", Beta, Goods);
    ExpectDialog("TAEmOrderContain", [](QWidget& window) {
        ExpectDialog("TAEmOrderContainEdit", [](QWidget& dialog) {
            ChooseEntry(dialog, "EItem", "03-01-01-A");
            EXPECT_EQ(TextOf(dialog, "EPrice"), "7,00");
            EXPECT_TRUE(IsChecked(dialog, "BtnFreeze"));
            EXPECT_EQ(TextOf(dialog, "EDiscount"), "0,0");
            EXPECT_TRUE(IsReadOnly(dialog, "EDiscount"));
            Click(dialog, "BtnFreeze");
            EXPECT_EQ(TextOf(dialog, "EDiscount"), "5,0");
            EXPECT_FALSE(IsReadOnly(dialog, "EDiscount"));
            Click(dialog, "BtnFreeze");
            EXPECT_EQ(TextOf(dialog, "EDiscount"), "0,0");
            Type(dialog, "ECount", "1");
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAEmOrderContainEdit", [](QWidget& dialog) {
            ChooseEntry(dialog, "EItem", "03-01-01-B");
            EXPECT_EQ(TextOf(dialog, "EPrice"), "2,50");
            EXPECT_TRUE(IsChecked(dialog, "BtnFreeze"));
            Type(dialog, "ECount", "2");
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAEmOrderContainEdit", [](QWidget&) {});
        Press(window, Qt::Key_Insert);
    });
    ExecuteEmOrderContain(Offer);
    EXPECT_EQ(StoredLines(),
              (QStringList{QString("%1|1000|70000|1|0|0").arg(Goods), QString("%1|2000|25000|1|0|0").arg(Other)}));
}

// The price button drops a menu below itself of the item's retail and wholesale prices, to four decimals; the one
// chosen, 9,9999, is 10,00 to the cent and in the base currency.
TEST_F(OfferLineWindows, ThePriceMenuOffersTheCataloguePricesBelowItsButton)
{
    Execute("update catalogue set HPrice=123456, MPrice=99999 where VocabularyId=%d", Other);
    ExpectDialog("TAEmOrderContainEdit", [](QWidget& dialog) {
        ChooseEntry(dialog, "EItem", "03-01-01-B");
        const QWidget& button = FindWidget(dialog, "EPriceBtn");
        QStringList entries;
        QPoint shownAt;
        // The menu runs until one of its entries is taken.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch.stop();
            shownAt = menu->pos();
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->actions().at(1)->trigger();
            menu->close();
        });
        watch.start(10);
        Click(dialog, "EPriceBtn");
        EXPECT_EQ(entries, (QStringList{"Detaliczna: 12,3456", "Hurtowa: 9,9999"}));
        EXPECT_EQ(shownAt, button.mapToGlobal(button.rect().bottomLeft()));
        EXPECT_EQ(TextOf(dialog, "EPrice"), "10,00");
        EXPECT_FALSE(IsChecked(dialog, "BtnFreeze"));
        Press(dialog, Qt::Key_Escape);
    });
    ExpectMessage("Dane nie zostały zapisane.\nCzy chcesz zapisać zmiany?", MsgButton::No);
    EXPECT_FALSE(ExecuteEmOrderContainEdit(Offer, 0));
}

TEST_F(OfferLineWindows, DeletingAsksForTheEditorsRightAndTakesEverySelectedLine)
{
    const TId third = AddItem({.Kind = TIndexKind::Goods, .Code = "C"});
    for (const TId item : {Goods, Other, third})
        AddOfferLine(item, 10'000);
    LogInWith({TRight::CustomerOrdersView});
    ExpectDialog("TAEmOrderContain", [](QWidget& window) {
        ExpectRightsRefusal();
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListCells(window, "Indeks").size(), 3u);
    });
    ExecuteEmOrderContain(Offer);

    LogInWith({TRight::CustomerOrdersView, TRight::CustomerOrdersEdit});
    ExpectDialog("TAEmOrderContain", [](QWidget& window) {
        Find<ListViewBase>(window, "VList").Select({0, 2});
        EXPECT_FALSE(IsEnabled(window, "BtnEdit"));
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListCells(window, "Indeks"), Lines{"03-01-01-B"});
    });
    ExecuteEmOrderContain(Offer);
}

} // namespace
