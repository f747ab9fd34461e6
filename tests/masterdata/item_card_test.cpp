#include "core/numbers.h"
#include "data/items/item_card.h"
#include "masterdata/items/calculators.h"
#include "masterdata/items/item_editor.h"
#include "support/items.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <QLabel>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

using ItemCards = WindowTest;
using Calculators = WindowTest;

// Three of the further unit, "kg", make one "szt".
TId AddItemWithFurtherUnit()
{
    ItemCard card = *GetItemCard(AddItem({.Kind = TIndexKind::Goods}));
    card.FurtherUnits[0] = {UnitId("kg"), 10'000, 30'000};
    return OrThrow(SaveItemCard(card));
}

TEST_F(ItemCards, DisabledUnitsAndRatesSurviveAnEdit)
{
    const TId id = AddItemWithFurtherUnit();
    Execute("update catalogue set VatId=%d,Price16=70000", VatId("8%"));
    Execute("update unit set Enabled=0");
    Execute("update vat set Enabled=0 where Code='8%%'");
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        EXPECT_EQ(TextOf(card, "EVat"), "8%");
        Type(card, "EChar1", "x");
        Type(card, "EChar1", "");
        Click(card, "BtnOk");
    });
    const QStringList fields = Rows("select D.UnitId,T.*,R.* from vocabulary4 D,catalogue T,recount R");
    EXPECT_EQ(EditIndex({.ItemId = id}), id);
    EXPECT_EQ(Rows("select D.UnitId,T.*,R.* from vocabulary4 D,catalogue T,recount R"), fields);
}

TEST_F(ItemCards, AnOperationNotCountedInTimeHasToBeAccepted)
{
    const TId id = AddItem({.Kind = TIndexKind::Operation, .Name = "Cięcie", .Unit = ""});
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        ChooseEntry(card, "EUnit", "h");
        EXPECT_EQ(TextOf(card, "ETime"), "1:00:00");
        EXPECT_FALSE(IsShown(card, "BtnBadUnit"));
        EXPECT_FALSE(IsShown(card, "EVat"));
        ChooseEntry(card, "EUnit", "kg");
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        Shot(card, "card_bad_unit");
        Click(card, "BtnBadUnit");
        Click(card, "BtnOk");
    });
    EXPECT_EQ(EditIndex({.ItemId = id}), id);
}

TEST_F(ItemCards, AStockCardIsCreatedForAChosenItemOrAsItStands)
{
    const TId stock = StockOf(TStockType::HAN);
    const TId first = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Name = "Śruba M8", .Price = 50'000});
    const TId second = AddItem({.Kind = TIndexKind::Goods, .Code = "B"});
    const TId tool = AddItem({.Kind = TIndexKind::Tool});

    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        EXPECT_THAT(EntriesOf(card, "ExCode"), ElementsAre("03-01-01-A", "03-01-01-B"));
        ChooseEntry(card, "ExCode", "03-01-01-A");
        EXPECT_EQ(TextOf(card, "CStockInfo"), "Brak kartoteki");
        Shot(card, "card_new_stock_card");
        Type(card, "EMin", "7");
        Click(card, "BtnOk");
    });
    EXPECT_EQ(EditIndex({.StockId = stock}), first);
    EXPECT_EQ(GetItemCard(first)->Price, 50'000);

    ExpectDialog("TAIndexEdit", [](QWidget& card) { Press(card, Qt::Key_Return); });
    EXPECT_EQ(EditIndex({.ItemId = second, .StockId = stock}), second);

    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        EXPECT_EQ(TextOf(card, "EStock"), "");
        Type(card, "EName", "Wiertło");
        Click(card, "BtnOk");
    });
    EXPECT_EQ(EditIndex({.ItemId = tool, .StockId = stock}), tool);
    EXPECT_THAT(Rows("select MinState from edge order by VocabularyId"), ElementsAre("7", "0"));

    // Looking at a stock card is no change to ask about.
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        ChooseEntry(card, "EStock", "HAN");
        EXPECT_EQ(TextOf(card, "EMin"), "7");
        Click(card, "BtnCancel");
        EXPECT_FALSE(card.isVisible());
    });
    EXPECT_FALSE(EditIndex({.ItemId = first}));
}

// Another workstation saves the item's card with its stock card while the stock card opens: the dialog shows the name
// and the minimum of one moment, never the name of before with the minimum of after.
TEST_F(ItemCards, AStockCardSavedMeanwhileOpensAsOfOneMoment)
{
    const TId stock = StockOf(TStockType::HAN);
    const TId id = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Name = "Śruba M8"});
    ItemCard card = *GetItemCard(id);
    card.StockId = stock;
    card.StockCard.MinState = 5;
    OrThrow(SaveItemCard(card));
    WriteBefore("from edge where StockId", [card]() mutable {
        card.Name = "Śruba M10";
        card.StockCard.MinState = 9;
        OrThrow(SaveItemCard(card));
    });
    ExpectDialog("TAIndexEdit", [](QWidget& dialog) {
        using Seen = std::pair<QString, QString>;
        EXPECT_THAT(Seen(TextOf(dialog, "EName"), TextOf(dialog, "EMin")),
                    testing::AnyOf(Seen("Śruba M8", "5"), Seen("Śruba M10", "9")));
        Click(dialog, "BtnCancel");
    });
    EditIndex({.ItemId = id, .StockId = stock});
    EndWrites();
}

TEST_F(ItemCards, TheUnitButtonsEditTheBaseUnitAndPickAFreeOne)
{
    const TId id = AddItemWithFurtherUnit();
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        ExpectDialog("TAUnitEdit", [](QWidget&) {});
        Click(card, "EUnitBtn");
        ExpectDialog("TAUnits", [](QWidget& picker) {
            for (const QString unit : {"szt", "kg", "h"}) {
                FocusRow(picker, unit);
                EXPECT_EQ(IsEnabled(picker, "BtnOk"), unit == "h");
            }
            Click(picker, "BtnOk");
        });
        Click(card, "EUnit3Btn");
        Click(card, "BtnOk");
    });
    EXPECT_EQ(EditIndex({.ItemId = id}), id);
    EXPECT_EQ(GetItemCard(id)->FurtherUnits[1].UnitId, UnitId("h"));
}

// The currency of a price stands inside its edit, at the right, and the figure ends before it.
void ExpectCurrencyInside(const QWidget& card, const QString& name, const QString& currency)
{
    const auto& edit = Find<QLineEdit>(card, name);
    const QList<QLabel*> labels = edit.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1) << name.toStdString();
    const QLabel& label = *labels.front();
    EXPECT_EQ(label.text(), currency);
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(edit.rect().contains(label.geometry()));
    EXPECT_GE(edit.textMargins().right(), label.width());
}

TEST_F(ItemCards, EveryPriceListHasItsField)
{
    const TId euro = AddValut("EUR");
    for (TId list = FirstUserPriceList; list <= LastPriceList; ++list)
        OrThrow(InsertPriceList({.Name = QString("Cennik %1").arg(list), .ValutId = list == LastPriceList ? euro : 1}));
    const TId id = AddItem({.Kind = TIndexKind::Product});
    ExpectDialog("TAIndexEdit", [](QWidget& card) {
        EXPECT_TRUE(Find(card, "EPrice16").isVisible());
        ExpectCurrencyInside(card, "EHPrice", "PLN");
        ExpectCurrencyInside(card, "EPrice16", "EUR");
        Type(card, "EPrice16", "9999999,99");
        Shot(card, "card_all_prices");
        Type(card, "EPicNumber", "R-12");
        Shot(card, "card_features");
        Type(card, "EVocInfo", "Lakier matowy");
        Shot(card, "card_description");
        Type(card, "EBarcode", "5901234123457");
        Shot(card, "card_optional");
        Click(card, "BtnOk");
    });
    EXPECT_EQ(EditIndex({.ItemId = id, .ShowPrices = true}), id);
    EXPECT_THAT(Rows("select Price16,PicNumber,Info,R.Code from catalogue,vocabulary4,barcode R"),
                ElementsAre("99999999900|R-12|Lakier matowy|5901234123457"));
}

TEST_F(Calculators, AQuantityComesBackInTheBaseUnitAndWithinItsLimits)
{
    const TId id = AddItemWithFurtherUnit();
    for (const auto& [typed, expected] : {std::pair{"6", 2'000}, {"1", 333}, {"99", 10'000}}) {
        ExpectDialog("TARecount", [&typed = typed, &expected = expected](QWidget& dialog) {
            ChooseEntry(dialog, "EUnit", "kg");
            Type(dialog, "ECount", typed);
            EXPECT_THAT(TextOf(dialog, "CInfo"), HasText(FormatDecimal3(expected) + " szt"));
            Shot(dialog, "recount");
            Click(dialog, "BtnOk");
        });
        EXPECT_EQ(ExecuteRecount({.ItemId = id, .Value = 1'000, .Max = 10'000}), expected);
    }
    ExpectDialog("TARecount", [](QWidget& dialog) { EXPECT_FALSE(IsEnabled(dialog, "BtnOk")); });
    EXPECT_FALSE(ExecuteRecount({.ItemId = AddItem({.Unit = ""})}));
}

TEST_F(Calculators, APriceComesBackInTheBaseCurrencyPerBaseUnit)
{
    const TId euro = AddValut("EUR");
    ExpectDialog("TAReprice", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EPrice"), "10,0000");
        ChooseEntry(dialog, "EUnit", "kg");
        EXPECT_EQ(TextOf(dialog, "CInfo"), "120,0000 PLN/szt");
        Shot(dialog, "reprice");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(
        ExecuteReprice({.ItemId = AddItemWithFurtherUnit(), .Value = 400'000, .ValutId = euro, .Rate = 4'000'000}),
        1'200'000);

    ExpectDialog("TAReprice", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "EUnit"));
        TypeText(dialog, "25");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(ExecuteReprice({.ValutId = euro, .Rate = 4'000'000}), 1'000'000);
}

} // namespace
