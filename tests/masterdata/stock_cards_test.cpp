#include "data/admin/state.h"
#include "data/admin/valuation.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/stock/delivery_list.h"
#include "masterdata/stock/item_selector.h"
#include "masterdata/stock/stock_card_list.h"
#include "masterdata/stock/valuation_dialog.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/window.h"

#include <QLabel>

namespace {

class StockCardsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        han = StockOf(TStockType::HAN);
        screw = AddItem({.Kind = TIndexKind::Goods, .Code = "SRUBA", .Name = "Śruba M8", .Price = 123'456});
        nut = AddItem({.Kind = TIndexKind::Goods, .Code = "NAKR", .Name = "Nakrętka M8"});
    }

    static QWidget& OpenCards()
    {
        ShowStockCards();
        QWidget& cards = ShownWindow("TACatalogues");
        Type(cards, "EStock", "HAN");
        return cards;
    }

    TId han = 0;
    TId screw = 0;
    TId nut = 0;
};

} // namespace

TEST_F(StockCardsTest, ACardSumsItsLotsAndOnlyItsOwnWarehousesReservations)
{
    const TId other = AddStock("H2", TStockType::HAN);
    Receive(han, screw, 10'000, 100'000);
    Receive(han, screw, 2'500, 123'457);
    Receive(other, screw, 7'000, 100'000);
    EnsureEdge({han, nut});
    Execute("insert into reservationwait (OrderId,VocabularyId,ExStockId,Count) values (1,%d,%d,1000),(1,%d,%d,500),"
            "(1,%d,%d,4000)",
            screw, han, screw, han, screw, other);
    Execute("insert into recount set VocabularyId=%d,Pos=1,UnitId=%d,Nominator=250000,Denominator=10000", screw,
            UnitId("kg"));
    Execute("insert into barcode set VocabularyId=%d,Code='590123'", screw);
    Execute("update edge set MinState=5,MaxState=50");

    QWidget& cards = OpenCards();
    EXPECT_EQ(ListCells(cards, "Ilość"), (Lines{"0,000", "12,500"}));
    EXPECT_EQ(ListCells(cards, "Dostępne"), (Lines{"0,000", "11,000"}));
    EXPECT_EQ(ListCells(cards, "Wartość"), (Lines{"0,0000", "130,8643"}));
    const QModelIndex screwRow = Find<ListViewBase>(cards, "VList").model()->index(1, 0);
    EXPECT_TRUE(screwRow.data(Qt::ToolTipRole).toString().contains("0,500 kg"));

    ExpectDialog("InputBox", [](QWidget& box) {
        Type(box, "EText", "590123");
        Press(box, Qt::Key_Return);
    });
    Press(cards, Qt::Key_F3);
    EXPECT_EQ(DetailLines(cards), (Lines{"Stan Min. | 5", "Stan Max. | 50", "Międzynar. | ", "Karty Mag. | H2, HAN"}));

    Type(cards, "ETxtSearch", "śru");
    FlushTimers();
    EXPECT_EQ(ListCells(cards, "Nazwa"), (Lines{"Śruba M8", "Nakrętka M8"}));
    Shot(cards, "stock_cards");
    Type(cards, "ETxtSearch", "młot");
    FlushTimers();
    EXPECT_EQ(Find(cards, "ETxtSearch").palette().color(QPalette::Text), QColor(0xC0, 0, 0)) << "dark red";
}

TEST_F(StockCardsTest, TheWarehouseIsTypedFirstAndAltLStillLeadsToTheList)
{
    EnsureEdge({han, screw});
    ShowStockCards();
    QWidget& cards = ShownWindow("TACatalogues");
    EXPECT_EQ(FocusedName(cards), "EStock");
    TypeText(cards, "HAN");
    Press(cards, Qt::Key_Tab);
    EXPECT_EQ(ListCells(cards, "Nazwa"), Lines{"Śruba M8"});
    Press(cards, Qt::ALT | Qt::Key_L);
    EXPECT_EQ(FocusedName(cards), "VList");
    Press(cards, Qt::Key_Escape);

    ShowStockCards();
    EXPECT_EQ(FocusedName(ShownWindow("TACatalogues")), "VList");
}

TEST_F(StockCardsTest, OnlyAnEmptyCardIsDeletedAndNotByAViewer)
{
    Receive(han, screw, 1'000, 100'000);
    EnsureEdge({han, nut});
    LogInWith(TRight::StockCardsView);
    QWidget& cards = OpenCards();
    FocusRow(cards, "Nakrętka M8");
    ExpectRightsRefusal();
    Click(cards, "BtnDelete");

    LogInWith(TRight::StockCardsEdit);
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(cards, "BtnDelete");
    FocusRow(cards, "Śruba M8");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Indeks jest na stanie magazynu");
    Click(cards, "BtnDelete");
    EXPECT_EQ(ListCells(cards, "Nazwa"), Lines{"Śruba M8"});
}

TEST_F(StockCardsTest, FindingAnItemWithoutACardOffersToOpenOne)
{
    QWidget& cards = OpenCards();
    ExpectDialog("TAIndexes", [&](QWidget& catalogue) {
        Find<ListViewBase>(catalogue, "VList").FocusId(nut);
        Settle();
        ExpectDialog("TAIndexEdit", [](QWidget& card) { Click(card, "BtnOk"); });
        Click(catalogue, "BtnOk");
    });
    Click(cards, "BtnFind");
    EXPECT_EQ(ListCells(cards, "Nazwa"), Lines{"Nakrętka M8"});
}

TEST_F(StockCardsTest, TheSelectorPicksFromTheCardsAndKeepsItsItemOverAnUnfitWarehouse)
{
    EnsureEdge({han, screw});
    Window window("TATest", "Test");
    auto* selector = new StockItemSelector;
    window.SetLayout(selector);
    selector->Restore(window, han, nut);
    Show(window);
    int changes = 0;
    selector->OnChange += [&] { ++changes; };

    ExpectDialog("TACatalogues", [](QWidget& cards) {
        EXPECT_FALSE(IsShown(cards, "BtnHistory"));
        FocusRow(cards, "Śruba M8");
        Click(cards, "BtnOk");
    });
    ChooseMode(window, "EItem", "&Magazyn");
    EXPECT_EQ(TextOf(window, "CVocName"), "Śruba M8");
    EXPECT_EQ(changes, 1);

    selector->EStock->SelectById(StockOf(TStockType::OPR));
    EXPECT_EQ(selector->ChosenItem().Id, 0);
    EXPECT_TRUE(EntriesOf(window, "EItem").isEmpty());
    selector->EStock->SelectById(han);
    EXPECT_EQ(selector->ChosenItem().Id, screw);
    EXPECT_EQ(changes, 3);

    Type(window, "EItem", GetItem(nut)->Code);
    EXPECT_EQ(selector->ChosenItem().Name, "Nakrętka M8");
}

TEST_F(StockCardsTest, DeliveriesAreListedForOneWarehouseOrAll)
{
    Receive(han, screw, 1'500, 100'001);
    Receive(AddStock("H2", TStockType::HAN), screw, 2'500, 123'457);
    ExpectDialog("TAIndexContent", [](QWidget& window) {
        EXPECT_EQ(ListTitles(window).front(), "Ilość {szt}");
        EXPECT_EQ(TextOf(window, "ESumValue"), "15,0002");
        Type(window, "EStock", "");
        EXPECT_EQ(ListCells(window, "Magazyn").size(), 2u);
        EXPECT_EQ(TextOf(window, "ESumCount"), "4,000");
        EXPECT_EQ(TextOf(window, "ESumValue"), "45,8645");
        Shot(window, "deliveries");
        DoubleClickRow(window, "H2");
        EXPECT_EQ(ListCells(window, "Id"), Lines{"B"});
    });
    ExecuteIndexContent(han, screw);
}

TEST_F(StockCardsTest, TheDeliveryPickerStartsOnTheGivenPortionAndObeysItsFilter)
{
    Receive(han, screw, 1'000, 100'000);
    Receive(han, screw, 2'000, 110'000);
    ExpectDialog("TAIndexContent", [](QWidget& window) {
        EXPECT_TRUE(FocusedLine(window).starts_with("2,000"));
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Shot(window, "delivery_picker");
        FocusRow(window, "A");
        Press(window, Qt::Key_Return);
    });
    const auto picked = PickIndexContent(
        {.StockId = han, .ItemId = screw, .Current = 2, .Accept = [](const auto& row) { return row.Count < 2'000; }});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->DetailId, 1);
}

TEST_F(StockCardsTest, AValuationMethodChangesOnlyWhileItsKindHasNoStock)
{
    Receive(han, screw, 1'000, 100'000);
    ExpectDialog("TASetIndexFlow", [](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "BtnKind3Method1"));
        Shot(dialog, "valuation");
        Click(dialog, "BtnKind0Method1");
        Click(dialog, "BtnKind2Method2");
        Receive(StockOf(TStockType::SUR), AddItem(), 1'000, 100'000);
        ExpectMessage("Stany magazynów uległy zmianie");
        Click(dialog, "BtnOk");
        EXPECT_TRUE(IsChecked(dialog, "BtnKind2Method0"));
        Click(dialog, "BtnKind2Method3");
        Click(dialog, "BtnOk");
    });
    ExecuteSetIndexFlow();
    EXPECT_EQ(LoadValuationMethods()[TIndexKind::RawMaterial], TValuation::Fifo);
    EXPECT_EQ(LoadValuationMethods()[TIndexKind::Product], TValuation::RegisteredPrice);
    EXPECT_TRUE(VerifyStateIntegrity());
}

namespace {

// A kind wears one picture wherever it is shown.
TEST_F(StockCardsTest, TheValuationRowsShowTheKindsAsTheCatalogueTreeDoes)
{
    ShowIndexes();
    QWidget& catalogue = ShownWindow("TAIndexes");
    std::vector<QImage> treeImages;
    for (const char* kind : {"Surowce", "Półwyroby", "Wyroby gotowe", "Towary", "Narzędzia", "Usługi obce",
                             "Gniazda-operacje", "Usługi własne"})
        treeImages.push_back(RowStyle(catalogue, kind, 0, "VTree").Icon.pixmap(16).toImage());
    catalogue.close();
    ExpectDialog("TASetIndexFlow", [&](QWidget& dialog) {
        for (int kind = 0; kind < std::ssize(treeImages); ++kind)
            EXPECT_EQ(Find<QLabel>(dialog, QString("CKind%1").arg(kind)).pixmap().toImage(), treeImages[kind]) << kind;
    });
    ExecuteSetIndexFlow();
}

} // namespace
