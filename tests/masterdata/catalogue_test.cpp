#include "data/dictionaries/price_lists.h"
#include "masterdata/dictionaries/unit_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/stock/stock_card_list.h"
#include "support/items.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Catalogue : public WindowTest {
protected:
    static QWidget& Open()
    {
        ShowIndexes();
        FlushTimers();
        return ShownWindow("TAIndexes");
    }

    static void AddGroup(QWidget& window, const QString& parent, const QString& code)
    {
        FocusRow(window, parent, "VTree");
        ExpectDialog("TAIndexGroupEdit", [&](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EName"), "Towary");
            TypeText(dialog, code.left(1));
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            TypeText(dialog, code.mid(1));
            Shot(dialog, "group_edit");
            Press(dialog, Qt::Key_Return);
        });
        Press(window, Qt::Key_Insert);
    }

    void AddSamples()
    {
        Bolt = AddItem({.Kind = TIndexKind::Goods, .Code = "SRUBA", .Name = "Śruba M8", .Groups = "30-01-01"});
        Nut = AddItem({.Kind = TIndexKind::Goods, .Code = "NAKR", .Name = "Nakrętka M8", .Groups = "30-01-02"});
        Sheet = AddItem({.Code = "BLACHA", .Name = "Blacha 2 mm", .Unit = "kg", .Groups = "10-01-01"});
        Execute("update vocabulary4 set CatNumber='din-934' where Id=%d", Nut);
    }

    static Lines NamesAfterTyping(QWidget& window, const QString& filter, const QString& text)
    {
        Type(window, filter, text);
        FlushTimers();
        return ListCells(window, "Nazwa");
    }

    TId Bolt = 0;
    TId Nut = 0;
    TId Sheet = 0;
};

TEST_F(Catalogue, ANewUserBuildsABranchWithAnItemAndDeletesItAgain)
{
    ExpectDialog("TAUnitEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "op");
        Type(dialog, "EInfo", "opakowanie");
        Click(dialog, "BtnOk");
    });
    const TId pack = EditUnit(0).value();
    QWidget& window = Open();
    AddGroup(window, "Towary", "01");
    AddGroup(window, "01: Towary", "02");
    AddGroup(window, "02: Towary", "03");
    FocusRow(window, "03: Towary", "VTree");
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        TypeText(card, "abc");
        Type(card, "ECodeExt", "x");
        Type(card, "EName", "Śruba M8");
        EXPECT_FALSE(IsShown(card, "EPrice"));
        ChooseEntry(card, "EUnit", "szt");
        EXPECT_EQ(TextOf(card, "Heading"), "01-02-03-ABC         X");
        Shot(card, "card_general");
        Type(card, "EPrice", "12,3456");
        Type(card, "EHPrice", "12,34");
        Shot(card, "card_prices");
        ChooseEntry(card, "EStock", "HAN");
        Type(card, "EMin", "5");
        Type(card, "EMax", "50");
        Shot(card, "card_stock");
        ChooseEntry(card, "EUnit2", "op");
        Type(card, "ENUnit2", "25");
        EXPECT_EQ(TextOf(card, "InfoRecountComment2"), "1 szt = 0,040 op\n1 op = 25,000 szt");
        Shot(card, "card_units");
        Click(card, "BtnOk");
    });
    Click(window, "BtnAdd");

    EXPECT_THAT(Rows("select D.Code,D.Price,T.HPrice,V.Code from vocabulary4 D join catalogue T on T.VocabularyId=D.Id"
                     " join vat V on V.Id=T.VatId"),
                ElementsAre("ABC        X|123456|123400|23%"));
    EXPECT_THAT(Rows("select Pos,Nominator,Denominator from recount where UnitId=%d", pack),
                ElementsAre("1|250000|10000"));
    EXPECT_THAT(Rows("select MinState,MaxState from edge"), ElementsAre("5|50"));
    EXPECT_THAT(DetailLines(window), ElementsAre("J.m. | szt", "Karty Mag. | HAN"));

    OrThrow(InsertPriceList({.Name = "Promo", .ValutId = 1}, {RetailPriceList, 1'150'000}));
    FocusRow(window, "Śruba M8");
    ExpectDialog("TAIndexEdit", [](QWidget& card) { EXPECT_EQ(TextOf(card, "EPrice01"), "14,19"); });
    Press(window, Qt::Key_Space);

    ExpectMessage("Skasować indeks \"01-02-03-ABC         X\"?", MsgButton::Yes);
    ExpectMessage("Indeks znajduje się w kartotece magazynowej");
    Press(window, Qt::Key_Delete);

    ShowStockCards();
    QWidget& cards = ShownWindow("TACatalogues");
    ChooseEntry(cards, "EStock", "HAN");
    FlushTimers();
    FocusRow(cards, "Śruba M8");
    EXPECT_THAT(FocusedLine(cards), testing::HasSubstr("0,000 | 0,000 | 0,0000"));
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(cards, "BtnDelete");
    cards.close();

    FocusRow(window, "01: Towary", "VTree");
    ExpectMessage("Skasować całą gałąź pod \"01\"?", MsgButton::Yes);
    Click(window, "BtnDelete");
    EXPECT_EQ(FocusedLine(window, "VTree"), "  Towary");
    for (const char* table : {"vocabulary1", "vocabulary2", "vocabulary3", "vocabulary4", "catalogue", "recount"})
        EXPECT_THAT(Rows("select * from %s", Sql::Trusted(table)), IsEmpty()) << table;
}

TEST_F(Catalogue, TheBranchAndOneFilterAtATimeNarrowTheList)
{
    AddSamples();
    QWidget& window = Open();
    EXPECT_THAT(NamesAfterTyping(window, "ENameFilter", "śRUBA"), ElementsAre("Śruba M8"));
    EXPECT_THAT(NamesAfterTyping(window, "ENumberFilter", "DIN"), ElementsAre("Nakrętka M8"));
    EXPECT_EQ(TextOf(window, "ENameFilter"), "");
    EXPECT_THAT(NamesAfterTyping(window, "ESymbolFilter", "10"), ElementsAre("Blacha 2 mm"));
    EXPECT_EQ(TextOf(window, "ENumberFilter"), "");
    EXPECT_THAT(NamesAfterTyping(window, "ESymbolFilter", "99"), IsEmpty());
    EXPECT_EQ(Find(window, "ESymbolFilter").palette().color(QPalette::Text), Qt::red);

    FocusRow(window, "30: ", "VTree");
    EXPECT_THAT(ListCells(window, "Nazwa"), ElementsAre("Śruba M8", "Nakrętka M8"));
    EXPECT_EQ(TextOf(window, "ESymbolFilter"), "30-  -  -          •  ");
    FlushTimers();
    Shot(window, "catalogue");
}

TEST_F(Catalogue, OpensAtEightHundredBySixHundredWithAWideEnoughTreeInTimesAndItsGroupsInCourier)
{
    AddSamples();
    QWidget& window = Open();
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_GE(Find(window, "VTree").minimumWidth(), 236);
    EXPECT_EQ(Find(window, "VTree").font().family(), "Times New Roman");
    EXPECT_FALSE(RowStyle(window, "Towary", 0, "VTree").FixedPitch);
    EXPECT_TRUE(RowStyle(window, "30: ", 0, "VTree").FixedPitch);
}

TEST_F(Catalogue, ThePickerFindsItsItemOutsideTheRememberedBranchAndRefusesOtherKinds)
{
    AddSamples();
    QWidget& window = Open();
    FocusRow(window, "10: ", "VTree");
    Press(window, Qt::Key_Escape);

    ExpectDialog("TAIndexes", [](QWidget& picker) {
        EXPECT_THAT(ListCells(picker, "Nazwa"), ElementsAre("Blacha 2 mm"));
        EXPECT_FALSE(IsShown(picker, "BtnExport"));
    });
    EXPECT_FALSE(PickIndex());

    ExpectDialog("TAIndexes", [](QWidget& picker) {
        EXPECT_THAT(FocusedLine(picker), testing::HasSubstr("Nakrętka"));
        FocusRow(picker, "Blacha 2 mm");
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        EXPECT_TRUE(RowStyle(picker, "Blacha 2 mm").Italic);
        FlushTimers();
        Shot(picker, "catalogue_picker");
        Type(picker, "ENameFilter", "śruba");
        Press(picker, Qt::Key_Return);
    });
    const auto picked = PickIndex({.Current = Nut, .Kinds = TIndexKind::Goods});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Id, Bolt);
    EXPECT_EQ(picked->Code, "30-01-01-SRUBA");
}

TEST_F(Catalogue, ACopyNeedsACodeOfItsOwn)
{
    AddSamples();
    QWidget& window = Open();
    FocusRow(window, "Blacha 2 mm");
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        EXPECT_EQ(TextOf(card, "EUnit"), "kg");
        Type(card, "EName", "Blacha 3 mm");
        ExpectMessage("Taki symbol już istnieje");
        Click(card, "BtnOk");
        Type(card, "ECode4", "BL/3");
        EXPECT_EQ(TextOf(card, "CWarning"), " Uwaga");
        Click(card, "BtnOk");
    });
    Press(window, Qt::Key_Insert);
    EXPECT_THAT(FocusedLine(window), testing::StartsWith("10-01-01-BL/3 | Blacha 3 mm"));
}

TEST_F(Catalogue, DeletingNeedsTheRightToEdit)
{
    AddSamples();
    LogInWith(TRight::StockCardsView);
    QWidget& window = Open();
    FocusRow(window, "Śruba M8");
    ExpectRightsRefusal();
    Click(window, "BtnDelete");
    EXPECT_EQ(ListLines(window).size(), 3);
}

TEST_F(Catalogue, ThePrintoutListsEveryItemUnderItsKindAndGroups)
{
    AddSamples();
    QWidget& window = Open();
    FocusRow(window, "10: ", "VTree");
    const Printout printout = CatchPrintout([&] { Click(window, "BtnPrint"); });
    EXPECT_TRUE(printout.Reads({"Lista zdefiniowanych indeksów", "Surowce", "10-01-01-BLACHA Blacha 2 mm kg", "Towary",
                                "30-01-01-SRUBA Śruba M8 szt", "30-01-02", "30-01-02-NAKR Nakrętka M8 szt"}));
    printout.Shot("catalogue_printout");
}

} // namespace
