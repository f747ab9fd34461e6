#include "data/documents/document_header.h"
#include "data/items/item_card.h"
#include "support/production.h"
#include "ui/icons.h"
#include "warehouse/document_test.h"
#include "warehouse/transfer/deposit_queries.h"
#include "warehouse/transfer/transfer_rules.h"

#include <QLabel>
#include <QTest>

namespace {

using Transfers = DocumentTest;
using testing::ElementsAre;
using enum TStockType;

} // namespace

TEST_F(Transfers, BothHalvesGetOneNumberAndThePricesOfThePortionsMoved)
{
    const TId item = AddItem({.Code = "M"});
    Receive(StockOf(SUR), item, 10'000, 123'456);
    Receive(StockOf(SUR), item, 5'000, 130'001);

    const TId issue = InDocument("TADocMM", {TDocType::MMMinus, StockOf(SUR)}, [&](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        Type(window, "EDistStock", "BRA");
        AddLine(window, "TAOutcome", {{"EItem", "00-01-01-M"}, {"ECount", "12,5"}}, "transfer_line");

        Click(window, "BtnOther");
        EXPECT_EQ(TextOf(window, "EStock"), "BRA");
        EXPECT_EQ(TextOf(window, "EDistStock"), "SUR");
        for (const char* button : {"BtnAdd", "BtnDelete", "BtnOk"})
            EXPECT_FALSE(IsEnabled(window, button)) << button;
        Click(window, "BtnOtherNormal");

        ExpectRegistration(TDocType::MMMinus);
        Click(window, "BtnOk");
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("123,4560", "32,5003"));
        EXPECT_EQ(TextOf(window, "ESum"), "155,9563");
        Shot(window, "transfer");
    });
    EXPECT_THAT(Printed, ElementsAre("MM-/00001/SUR"));
    EXPECT_EQ(StockCountOf(StockOf(BRA), item), 12'500);

    const TId receipt = GetTransferPartner(issue);
    EXPECT_EQ(GetDocumentHeader(receipt)->NumberText(), "MM+/00001/BRA");
    InDocument("TADocMM", {TDocType::MMPlus, StockOf(BRA), receipt}, [&](QWidget& window) {
        Type(window, "EInfo", "do naprawy");
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Click(window, "BtnOtherNormal");
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "EStock"), "BRA");
    });
    EXPECT_EQ(GetDocumentHeader(issue)->Info, "do naprawy");
}

TEST_F(Transfers, TheDepositIsFilledUpToTheOrdersNeedInWholeQuanta)
{
    const TId item = AddItem({.Code = "M"});
    const TId product = AddItem({.Kind = TIndexKind::Product});
    Execute("update vocabulary4 set Deposit=2000 where Id=%d", item);
    AddCard(product, {{.ItemId = item, .Count = 3'000}, {.ItemId = item, .Count = 4'000}, {.ItemId = AddItem()}});
    AddCommision({.ProductId = product, .Count = 1'000});
    Receive(StockOf(SUR), item, 8'000, 10'000);
    Receive(StockOf(SUR), item, 4'000, 20'000);
    Post({.DocType = TDocType::MMMinus,
          .StockId = StockOf(SUR),
          .TargetStockId = StockOf(DEP),
          .Lines = {LineOf(item, 2'000)}});

    InDocument("TADocMM", {TDocType::MMMinus, StockOf(SUR)}, [&](QWidget& window) {
        Type(window, "EDistStock", "DEP");
        Type(window, "ECommision", EntriesOf(window, "ECommision").back());
        Click(window, "BtnAuto");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("6,000"));
        Shot(window, "transfer_deposit");
        ExpectRegistration(TDocType::MMMinus);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(StockCountOf(StockOf(DEP), item), 8'000);

    EXPECT_EQ(DepositCount({.Need = 7'001, .InSource = 9'000, .Quantum = 0}), 7'001);
    EXPECT_EQ(DepositCount({.Need = 7'000, .InSource = 5'000, .Quantum = 2'000}), 5'000);
}

// Another workstation renames M and makes its quantum 5 after the deposit lines have read what the order lacks and
// before the items: 6 of M in quanta of 2, or 5 of the renamed one in a quantum of 5, never 6 of the renamed one.
TEST_F(Transfers, TheDepositLinesAreOfOneMoment)
{
    const TId item = AddItem({.Code = "M", .Name = "Pręt"});
    const TId product = AddItem({.Kind = TIndexKind::Product});
    Execute("update vocabulary4 set Deposit=2000 where Id=%d", item);
    AddCard(product, {{.ItemId = item, .Count = 7'000}});
    const TId order = AddCommision({.ProductId = product, .Count = 1'000});
    Receive(StockOf(SUR), item, 12'000, 10'000);
    Post({.DocType = TDocType::MMMinus,
          .StockId = StockOf(SUR),
          .TargetStockId = StockOf(DEP),
          .Lines = {LineOf(item, 2'000)}});
    WriteBefore("D.Deposit,D.AlgoritmId from", [&] {
        ItemCard card = *GetItemCard(item);
        card.Name = "Pręt fi 5";
        card.Deposit = 5'000;
        OrThrow(SaveItemCard(card));
    });
    const TFlowList lines = LoadDepositLines(order, StockOf(SUR));
    EndWrites();
    ASSERT_EQ(lines.size(), 1U);
    const bool after = lines[0].Name == "Pręt fi 5";
    EXPECT_EQ(lines[0].Name, after ? "Pręt fi 5" : "Pręt");
    EXPECT_EQ(lines[0].Count, after ? 5'000 : 6'000);
    EXPECT_EQ(GetItemCard(item)->Deposit, 5'000);
}

// A warehouse that may not take what the source holds is named when it is typed, and not taken; a code of no
// warehouse is only cleared.
TEST_F(Transfers, ATargetThatMayNotTakeTheGoodsIsRefusedWithAWord)
{
    const TStockTypes allowed = TransferTargetTypes(SUR);
    const TStockTypes all = DefStockTable.Codes();
    const auto refused = std::ranges::find_if(all, [&](TStockType type) {
        return !allowed.Has(type) && SelectValue("select count(*) from stock where StockType=%d", type) > 0;
    });
    ASSERT_NE(refused, all.end());
    const QString code = SelectValue<QString>("select Code from stock where Id=%d", StockOf(*refused));
    InDocument("TADocMM", {TDocType::MMMinus, StockOf(SUR)}, [&](QWidget& window) {
        Type(window, "EDistStock", code);
        ExpectMessage("Do magazynu " + code + " nie można przesunąć towaru z magazynu SUR");
        Type(window, "EInfo", "x");
        EXPECT_EQ(TextOf(window, "EDistStock"), "");
        Type(window, "EDistStock", "XYZ");
        Type(window, "EInfo", "y");
        EXPECT_EQ(TextOf(window, "EDistStock"), "");
    });
}

// The arrow beside the other warehouse points the way the goods go: out of the warehouse shown, or into it.
TEST_F(Transfers, TheArrowTurnsWithTheView)
{
    const auto shows = [](const QWidget& window, Icon icon) {
        return Find<QLabel>(window, "DstIcon").pixmap().toImage() == LoadIcon(icon).pixmap(22).toImage();
    };
    InDocument("TADocMM", {TDocType::MMMinus, StockOf(SUR)}, [&](QWidget& window) {
        EXPECT_TRUE(shows(window, Icon::Right));
        Click(window, "BtnOther");
        EXPECT_TRUE(shows(window, Icon::Left));
        Click(window, "BtnOtherNormal");
        EXPECT_TRUE(shows(window, Icon::Right));
    });
}

// A click on the item's name opens the quantity calculator, as the button of the quantity does, once there is an item.
TEST_F(Transfers, AClickOnTheItemsNameRecountsTheQuantity)
{
    const TId item = AddItem({.Code = "M"});
    Receive(StockOf(SUR), item, 10'000, 10'000);
    InDocument("TADocMM", {TDocType::MMMinus, StockOf(SUR)}, [&](QWidget& window) {
        Type(window, "EDistStock", "BRA");
        ExpectDialog("TAOutcome", [](QWidget& line) {
            QTest::mouseClick(&FindWidget(line, "CVocName"), Qt::LeftButton);
            Settle();
            Type(line, "EItem", "00-01-01-M");
            ExpectDialog("TARecount", [](QWidget& dialog) {
                Type(dialog, "ECount", "4");
                Click(dialog, "BtnOk");
            });
            QTest::mouseClick(&FindWidget(line, "CVocName"), Qt::LeftButton);
            Settle();
            EXPECT_EQ(TextOf(line, "ECount"), "4,000");
            Click(line, "BtnCancel");
        });
        Click(window, "BtnAdd");
    });
}
