#include "order_window_test.h"

#include "core/sql/sql.h"
#include "data/orders/customer_orders.h"
#include "data/orders/order_states.h"
#include "entries/orders.h"
#include "orders/lines/supplier_order_lines.h"
#include "support/ledger.h"
#include "support/orders.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

class SupplierOrderLineWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        AddSupplierTerms(Goods);
        Box = UnitId("kg");
        Boxed = AddItem({.Kind = TIndexKind::Goods, .Code = "B", .Name = "Wkręt", .VatId = VatId("0%")});
        Execute("insert into recount set VocabularyId=%d, UnitId=%d, Nominator=12, Denominator=1", Boxed, Box);
        AddSupplierTerms(Boxed, Box, 123'456);
        Bare = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "C", .Price = 45'000});
        ExOrder = AddExOrder(Beta, {});
    }

    TId Box = 0;
    TId Boxed = 0;
    TId Bare = 0;
    TId ExOrder = 0;
};

// BETA sells A at 7,35 a piece, at least 10 in fives: 12 is refused, the label fits 12 to 15 and 3 to 10, and setting
// the terms aside lets 12 pass. 12 at 7,35 are 88,20, and 95,26 gross at A's 8 %.
TEST_F(SupplierOrderLineWindows, ALineMeetsTheSuppliersLeastOrderAndPackageUnlessTheyAreSetAside)
{
    ExpectDialog("TAExOrderContain", [this](QWidget& lines) {
        EXPECT_EQ(TextOf(lines, "CAgent"), "BETA - Beta Dom");
        ExpectDialog("TAExOrderContainEdit", [this](QWidget& editor) {
            EXPECT_FALSE(IsValid(editor, "EItem"));
            ChooseEntry(editor, "EItem", "03-01-01-A");
            EXPECT_EQ(TextOf(editor, "LDiv"), "Min: 10,000; Pak.: 5,000");
            EXPECT_EQ(TextOf(editor, "EPrice"), "7,35");
            EXPECT_EQ(TextOf(editor, "EDays"), "7");
            EXPECT_EQ(TextOf(editor, "ESign"), QString("BETA-%1").arg(Goods));
            Type(editor, "ECount", "12");
            EXPECT_FALSE(IsValid(editor, "ECount"));
            EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
            Click(editor, "LDiv");
            EXPECT_EQ(TextOf(editor, "ECount"), "15,000");
            EXPECT_TRUE(IsValid(editor, "ECount"));
            Type(editor, "ECount", "3");
            Click(editor, "LDiv");
            EXPECT_EQ(TextOf(editor, "ECount"), "10,000");
            Type(editor, "ECount", "12");
            Click(editor, "BtnCancelKwant");
            EXPECT_TRUE(IsValid(editor, "ECount"));
            EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 12,000 szt");
            Shot(editor, "supplier_line_editor");
            Click(editor, "BtnOk");
        });
        ExpectDialog("TAExOrderContainEdit", [](QWidget&) {});
        Press(lines, Qt::Key_Insert);
        EXPECT_EQ(ListCells(lines, "Zamówiono"), Lines{"12,000"});
        EXPECT_EQ(ListCells(lines, "Kod dostawcy"), Lines{QString("BETA-%1").arg(Goods).toStdString()});
        EXPECT_EQ(TextOf(lines, "ENetto"), "88,20");
        EXPECT_EQ(TextOf(lines, "EBrutto"), "95,26");
        EXPECT_EQ(TextOf(lines, "CValut"), "PLN");
    });
    ExecuteExOrderContain(ExOrder);
    EXPECT_EQ(Rows("select VocabularyId,Count,Price,UnitId from exorderrequest"),
              QStringList{QString("%1|12000|73500|%2").arg(Goods).arg(UnitId("szt"))});
}

// The look-up offers the bought kinds, with a unit or without, but the catalogue chooser takes only those with one, and
// of the kinds that are bought: not C without its unit, nor the product P.
TEST_F(SupplierOrderLineWindows, TheCatalogueChooserTakesOnlyBoughtItemsWithAUnit)
{
    Execute("update vocabulary4 set UnitId=0 where Id=%d", Bare);
    AddItem({.Kind = TIndexKind::Product, .Code = "P"});
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        EXPECT_THAT(EntriesOf(editor, "EItem"), testing::Contains("00-01-01-C"));
        EXPECT_THAT(EntriesOf(editor, "EItem"), testing::Not(testing::Contains("02-01-01-P")));
        ExpectDialog("TAIndexes", [](QWidget& picker) {
            ExpectTaken(picker, {{"03-01-01-A", true}, {"00-01-01-C", false}, {"02-01-01-P", false}});
        });
        Focus(editor, "EItem");
        Press(editor, Qt::Key_F2);
    });
    EXPECT_FALSE(ExecuteExOrderContainEdit(ExOrder, 0));
}

// B is bought in boxes of 12 at 12,3456 a box, which is stored as 12,35; C has no terms: any quantity in its own unit
// at its record price. B's rate of 0 % leaves its gross as its net.
TEST_F(SupplierOrderLineWindows, TheTermsGiveTheUnitAndThePriceAndWithoutThemTheItemDoes)
{
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        ChooseEntry(editor, "EItem", "03-01-01-B");
        EXPECT_EQ(TextOf(editor, "EPrice"), "12,35");
        Type(editor, "ECount", "10");
        EXPECT_EQ(TextOf(editor, "CUnit"), "kg = 120,000 szt");
        Click(editor, "BtnOk");
    });
    EXPECT_EQ(ExecuteExOrderContainEdit(ExOrder, 0), Boxed);
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        ChooseEntry(editor, "EItem", "00-01-01-C");
        EXPECT_EQ(TextOf(editor, "EPrice"), "4,50");
        EXPECT_EQ(TextOf(editor, "LDiv"), "");
        EXPECT_FALSE(IsEnabled(editor, "BtnCancelKwant"));
        Type(editor, "ECount", "0,001");
        EXPECT_TRUE(IsValid(editor, "ECount"));
        Click(editor, "BtnOk");
    });
    EXPECT_EQ(ExecuteExOrderContainEdit(ExOrder, 0), Bare);
    EXPECT_EQ(Rows("select VocabularyId,Count,Price,UnitId from exorderrequest order by VocabularyId"),
              (QStringList{QString("%1|10000|123500|%2").arg(Boxed).arg(Box),
                           QString("%1|1|45000|%2").arg(Bare).arg(UnitId("szt"))}));

    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "J.m."), (Lines{"kg", "szt"}));
        EXPECT_EQ(ListCells(lines, "Wartość"), (Lines{"123,50", "0,00"}));
        EXPECT_EQ(TextOf(lines, "EBrutto"), "123,50");
        Click(lines, "BtnExport");
        const QString exported = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(exported.startsWith("Dostawca\tBETA - Beta Dom\r\nAdres\t")) << exported;
        EXPECT_THAT(exported, HasText("\r\n\r\nZamówienie\t000001-DOS\r\n\r\n"));
        EXPECT_THAT(exported, HasText("03-01-01-B"));
    });
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    ExecuteExOrderContain(ExOrder);
}

// What the reservation window proposes is in pieces: 24 pieces are 2 boxes, not 24. A line kept in pieces while the
// terms have moved to boxes is labelled and converted as pieces, and the box's terms do not bind it.
TEST_F(SupplierOrderLineWindows, AProposalInPiecesAndALineInItsOwnUnitAreCountedByTheLinesUnit)
{
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ECount"), "2,000");
        EXPECT_EQ(TextOf(editor, "CUnit"), "kg = 24,000 szt");
        EXPECT_FALSE(IsValid(editor, "ECount"));
        Click(editor, "LDiv");
        EXPECT_EQ(TextOf(editor, "ECount"), "10,000");
        Click(editor, "BtnOk");
    });
    EXPECT_EQ(ExecuteExOrderContainEdit(ExOrder, Boxed, 24'000), Boxed);

    const TId pieces = AddExOrder(Beta, {{.ItemId = Boxed, .Count = 30'000, .Price = 10'000}});
    AddReservation({.Priority = 3,
                    .OrderId = AddOrder(Alfa, {{.ItemId = Boxed, .Count = 30'000}}),
                    .ExOrderId = pieces,
                    .VocabularyId = Boxed,
                    .Count = 30'000});
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 30,000 szt");
        EXPECT_EQ(TextOf(editor, "LDiv"), "");
        Type(editor, "ECount", "7");
        EXPECT_TRUE(IsValid(editor, "ECount"));
        Click(editor, "BtnOk");
    });
    EXPECT_EQ(ExecuteExOrderContainEdit(pieces, Boxed), Boxed);
    EXPECT_EQ(Rows("select Count,UnitId from exorderrequest where OrderId=%d", pieces),
              QStringList{QString("7000|%1").arg(UnitId("szt"))});
    EXPECT_EQ(Rows("select Count from reservationwait"), QStringList{"7000"});
}

// "Ceny / Kody" chooses the item from BETA's assortment and reads its terms afresh, the quantity from 0; on an existing
// line it keeps the item and reads only the supplier's code again.
TEST_F(SupplierOrderLineWindows, TheAssortmentGivesTheItemOfANewLine)
{
    ExpectDialog("TAExOrderContainEdit", [&](QWidget& editor) {
        ChooseEntry(editor, "EItem", "03-01-01-A");
        Type(editor, "ECount", "15");
        TakeFromTheSuppliersTerms(editor, "03-01-01-B");
        EXPECT_EQ(TextOf(editor, "EItem"), "03-01-01-B");
        EXPECT_EQ(TextOf(editor, "EPrice"), "12,35");
        EXPECT_EQ(TextOf(editor, "ECount"), "0,000");
        EXPECT_EQ(TextOf(editor, "ESign"), QString("BETA-%1").arg(Boxed));
    });
    EXPECT_FALSE(ExecuteExOrderContainEdit(ExOrder, 0));

    Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=15000, Price=73500, UnitId=%d", ExOrder,
            Goods, UnitId("szt"));
    Execute("update sign set Sign='A-NOWY' where VocabularyId=%d", Goods);
    ExpectDialog("TAExOrderContainEdit", [&](QWidget& editor) {
        TakeFromTheSuppliersTerms(editor, "03-01-01-B");
        EXPECT_EQ(TextOf(editor, "EItem"), "03-01-01-A");
        EXPECT_EQ(TextOf(editor, "ECount"), "15,000");
        EXPECT_EQ(TextOf(editor, "ESign"), "A-NOWY");
    });
    EXPECT_FALSE(ExecuteExOrderContainEdit(ExOrder, Goods));
}

// Before any item is typed, "Ceny / Kody" already offers BETA's terms; a chooser cancelled after an item was added to
// the catalogue offers that item at once.
TEST_F(SupplierOrderLineWindows, ANewLineTakesItsItemFromTheTermsOrFromTheCatalogueAsItIsNow)
{
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
            ASSERT_TRUE(IsEnabled(editor, "BtnKwant"));
            TakeFromTheSuppliersTerms(editor, "03-01-01-B");
            EXPECT_EQ(TextOf(editor, "EItem"), "03-01-01-B");
            EXPECT_EQ(TextOf(editor, "EPrice"), "12,35");

            ChooseEntry(editor, "EItem", "03-01-01-A");
            ChooseAnItemAddedWhileTheChooserWasOpen(editor);
            ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
            Click(editor, "BtnCancel");
        });
        Press(lines, Qt::Key_Insert);
    });
    ExecuteExOrderContain(ExOrder);
}

// The menu has the reload before the allotting, and the currency stands between the net and the gross.
TEST_F(SupplierOrderLineWindows, TheMenuAndTheSumsStandInTheirOrder)
{
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListMenu(lines), (Lines{"Dodaj Ins", "Usuń Del", "Edytuj Spacja", "Odśwież F5", "Przeznacz F6"}));
        const auto leftOf = [&](const QString& name) { return FindWidget(lines, name).mapTo(&lines, QPoint()).x(); };
        EXPECT_LT(leftOf("ENetto"), leftOf("CValut"));
        EXPECT_LT(leftOf("CValut"), leftOf("EBrutto"));
    });
    ExecuteExOrderContain(ExOrder);
}

// A price of four decimals, as the generator may take it from the terms, is valued whole: 3 at 7,3456 are 22,04.
TEST_F(SupplierOrderLineWindows, ALineIsValuedAtItsWholePrice)
{
    Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=3000, Price=73456, UnitId=%d", ExOrder,
            Goods, UnitId("szt"));
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Wartość"), Lines{"22,04"});
        EXPECT_EQ(TextOf(lines, "EBrutto"), "23,80");
    });
    ExecuteExOrderContain(ExOrder);
}

// 4 of the 10 ordered have come: the line cannot go below them, as a customer's line cannot go below what was issued.
TEST_F(SupplierOrderLineWindows, ALineIsNotLoweredBelowWhatWasReceived)
{
    Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=10000, Done=4000, Price=45000, "
            "UnitId=%d",
            ExOrder, Bare, UnitId("szt"));
    ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
        Type(editor, "ECount", "3");
        ExpectMessage("Została już zrealizowana większa ilość");
        Click(editor, "BtnOk");
        EXPECT_EQ(Rows("select Count from exorderrequest"), QStringList{"10000"});
        Type(editor, "ECount", "4");
        Click(editor, "BtnOk");
    });
    EXPECT_EQ(ExecuteExOrderContainEdit(ExOrder, Bare), Bare);
    EXPECT_EQ(Rows("select Count,Done from exorderrequest"), QStringList{"4000|4000"});
}

// Looking at an order's lines is not enough to delete them.
TEST_F(SupplierOrderLineWindows, DeletingALineNeedsTheRightToEditIt)
{
    Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=5000, UnitId=%d", ExOrder, Goods,
            UnitId("szt"));
    LogInWith({TRight::SupplierOrdersView});
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        ExpectRightsRefusal();
        Press(lines, Qt::Key_Delete);
        EXPECT_EQ(ListCells(lines, "Zamówiono"), Lines{"5,000"});
    });
    ExecuteExOrderContain(ExOrder);
}

// ALFA orders 30 of A with 8 in stock; 22 are ordered from BETA, whose least order and packages make them 25. The
// customer's line then takes the 22 from the supplier order, and lowered to 20 keeps the 8 in stock and 12 of it.
class SupplierOrderWalk : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        Alfa = AddAgent("ALFA", "Alfa Meble");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Name = "Zawias", .VatId = VatId("23%")});
        AddSupplierTerms(Goods);
        Receive(StockOf(TStockType::HAN), Goods, 8'000, 100'000);
        Order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 30'000, .Price = 123'400, .Discount = 100}});
        AddReservation({.Priority = 3,
                        .OrderId = Order,
                        .ExStockId = StockOf(TStockType::HAN),
                        .VocabularyId = Goods,
                        .Count = 8'000});
    }

    TId Order = 0;
};

TEST_F(SupplierOrderWalk, AShortageIsOrderedFromTheSupplierInHisPackagesAndAllottedToTheCustomer)
{
    // F7 "Zamówienie" makes the header, then the line of what is still needed.
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EFinal"), "22,000");
        ExpectDialog("TAExOrderEdit", [](QWidget& dialog) {
            Type(dialog, "ECode", "ZD");
            ChooseEntry(dialog, "ESupplier", "BETA");
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ESource"), "250001-ZD");
            EXPECT_EQ(TextOf(editor, "ECount"), "22,000");
            EXPECT_FALSE(IsValid(editor, "ECount"));
            Click(editor, "LDiv");
            EXPECT_EQ(TextOf(editor, "ECount"), "25,000");
            Click(editor, "BtnOk");
        });
        Click(window, "BtnNew");
        FocusRow(window, "250001-ZD");
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ECount"), "22,000");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnInsert");
        EXPECT_EQ(TextOf(window, "EFinal"), "0,000");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, Order, TReservationMode::OrderNeed);
    const TId exOrder = SelectValue("select Id from exordercard where Number=250001");
    ExpectDialog("TAExOrderContain",
                 [](QWidget& lines) { EXPECT_EQ(ListCells(lines, "Przeznaczono"), Lines{"22,000"}); });
    ExecuteExOrderContain(exOrder);
    const TOrderList orders = LoadCustomerOrderList({});
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(CustomerOrderStatusNames[orders[0].Status], "w toku");

    ExpectDialog("TAOrderContain", [](QWidget& lines) {
        ExpectDialog("TAOrderContainEdit", [](QWidget& dialog) {
            Type(dialog, "ECount", "20");
            Click(dialog, "BtnOk");
        });
        Press(lines, Qt::Key_Space);
        EXPECT_EQ(ListCells(lines, "Zarezerwowano"), Lines{"8,000"});
        EXPECT_EQ(ListCells(lines, "Pozyskano"), Lines{"12,000"});
        EXPECT_EQ(TextOf(lines, "ENetto"), "222,20");
        EXPECT_EQ(TextOf(lines, "EBrutto"), "273,31");
    });
    ExecuteOrderContain(Order);

    // 25 at 7,35 are 183,75, and 226,01 at 23 %.
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Zamówiono"), Lines{"25,000"});
        EXPECT_EQ(ListCells(lines, "Przeznaczono"), Lines{"12,000"});
        EXPECT_EQ(ListCells(lines, "Przyjęto"), Lines{""});
        EXPECT_EQ(TextOf(lines, "ENetto"), "183,75");
        EXPECT_EQ(TextOf(lines, "EBrutto"), "226,01");
        Shot(lines, "supplier_order_lines");
    });
    ExecuteExOrderContain(exOrder);
}

} // namespace
