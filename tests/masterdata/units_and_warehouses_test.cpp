#include "masterdata/dictionaries/document_symbols.h"
#include "masterdata/dictionaries/unit_list.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

using testing::ElementsAre;

using UnitWindowsTest = WindowTest;
using WarehouseWindowsTest = WindowTest;
using DocumentSymbolsTest = WindowTest;

TEST_F(UnitWindowsTest, AUnitOfTimeNeedsAFreeCodeAndATime)
{
    ShowUnits();
    QWidget& list = ShownWindow("TAUnits");
    ExpectDialog("TAUnitEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECode", "kg");
        ExpectMessage("Taka jednostka już istnieje");
        Click(dialog, "BtnOk");

        Type(dialog, "ECode", "zm");
        Type(dialog, "EInfo", "zmiana");
        Click(dialog, "EIsTime");
        EXPECT_EQ(TextOf(dialog, "ETimeUnit"), "00:00:01");
        Type(dialog, "ETimeUnit", "000000");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ETimeUnit", "080000");
        Shot(dialog, "unit_editor");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(list), "zm | zmiana | Tak");
    EXPECT_EQ(GetUnitTime(UnitId("zm")), 8 * 3600);
    Shot(list, "unit_list");

    ExpectDialog("TAUnitEdit", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EInfo");
        Click(dialog, "EIsTime");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);
    EXPECT_EQ(GetUnitTime(UnitId("zm")), 0);
}

// The units keep the order in which they were added, the default ones grouped by what they measure, until a title
// is clicked.
TEST_F(UnitWindowsTest, TheListKeepsTheOrderOfAddingUntilATitleIsClicked)
{
    Execute("insert into unit set Code='bal', ExtCode='', Name='Bele', Time=0, Enabled=1");
    ShowUnits();
    QWidget& list = ShownWindow("TAUnits");
    EXPECT_THAT(ListCells(list, "Symbol"),
                ElementsAre("szt", "kg", "dag", "g", "mg", "t", "l", "ml", "m", "cm", "mm", "s", "min", "h", "bal"));
    ClickTitle(list, "Symbol");
    EXPECT_THAT(ListCells(list, "Symbol"),
                ElementsAre("bal", "cm", "dag", "g", "h", "kg", "l", "m", "mg", "min", "ml", "mm", "s", "szt", "t"));
}

TEST_F(UnitWindowsTest, DeletingNeedsTheEditorsRightAndSparesAUnitInUse)
{
    AddItem({.Unit = "kg"});
    LogInWith({});
    ShowUnits();
    QWidget& list = ShownWindow("TAUnits");
    FocusRow(list, "kg");
    ExpectRightsRefusal();
    Click(list, "BtnDelete");

    LogInWith(TRight::DocumentsEdit);
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Jednostka użyta jako podstawowa jednostka miary");
    Click(list, "BtnDelete");
}

TEST_F(WarehouseWindowsTest, AChosenKindReplacesATypedNameAndIsProposedNextTime)
{
    const QString goods = DefStockTable[TStockType::HAN].Name;
    ShowStocks();
    QWidget& list = ShownWindow("TAStocks");
    ExpectDialog("TAStockEdit", [&](QWidget& dialog) {
        Choose(dialog, "EType", DefStockTable[TStockType::NAR].Name);
        EXPECT_EQ(TextOf(dialog, "EName"), "");
        Type(dialog, "EName", "Hala");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Choose(dialog, "EType", goods);
        EXPECT_EQ(TextOf(dialog, "EName"), goods);
        Type(dialog, "ECode", "h2");
        Type(dialog, "EName", "Hala 2");
        Shot(dialog, "warehouse_editor");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");
    EXPECT_EQ(FocusedLine(list), "H2 | Hala 2");
    EXPECT_EQ(DetailLines(list), Lines{"Rodzaj | " + goods.toStdString()});
    Shot(list, "warehouse_list");

    ExpectDialog("TAStockEdit", [&](QWidget& dialog) { EXPECT_EQ(TextOf(dialog, "EType"), goods); });
    EXPECT_FALSE(EditStock(0));
}

TEST_F(WarehouseWindowsTest, AWarehouseThatIsGoneLeavesNoRowSelected)
{
    AddStock("H2", TStockType::HAN);
    ShowStocks();
    QWidget& list = ShownWindow("TAStocks");
    EXPECT_EQ(FocusedLine(list), "BRA | " + DefStockTable[TStockType::BRA].Name.toStdString());
    FocusRow(list, "H2");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(list, "BtnDelete");
    EXPECT_EQ(FocusedLine(list), "");
    EXPECT_EQ(DetailLines(list), Lines{"Rodzaj | "});
    EXPECT_EQ(TextOf(list, "CDetail"), "");
    EXPECT_FALSE(IsEnabled(list, "BtnEdit"));
    EXPECT_FALSE(IsEnabled(list, "BtnDelete"));

    // The last one chosen is chosen again, unless it was deleted meanwhile.
    FocusRow(list, "HAN");
    Press(list, Qt::Key_Escape);
    Execute("delete from stock where Id=%d", StockOf(TStockType::HAN));
    ShowStocks();
    EXPECT_EQ(FocusedLine(ShownWindow("TAStocks")), "");
}

TEST_F(WarehouseWindowsTest, TheLookupPicksOnlyWarehousesOfItsKinds)
{
    ExpectDialog("TAStocks", [](QWidget& list) {
        FocusRow(list, "SUR");
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        // Enter on a warehouse that may not be taken edits it instead, and the choice goes on.
        ExpectDialog("TAStockEdit", [](QWidget& editor) { EXPECT_EQ(TextOf(editor, "ECode"), "SUR"); });
        Press(list, Qt::Key_Return);
        EXPECT_TRUE(list.isVisible());
        FocusRow(list, "HAN");
        Click(list, "BtnOk");
    });
    EXPECT_EQ(StockLookup(TStockType::HAN).Pick(0), StockOf(TStockType::HAN));
}

TEST_F(DocumentSymbolsTest, ThePickerListsEveryKindButTheClosingBalance)
{
    ExpectDialog("TADocCodes", [](QWidget& list) {
        EXPECT_EQ(ListLines(list).size(), 32u);
        EXPECT_TRUE(FocusedLine(list).starts_with("WZ |"));
        Shot(list, "document_symbols");
        FocusRow(list, "PZ");
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(PickDocType(TDocType::WZ), TDocType::PZ);

    ExpectDialog("TADocCodes", [](QWidget& list) { EXPECT_EQ(FocusedLine(list), ""); });
    EXPECT_FALSE(PickDocType());
}
