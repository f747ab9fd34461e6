#include "order_window_test.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/orders.h"
#include "entries/sales.h"
#include "orders/bindings.h"
#include "sales/bindings.h"
#include "sales/prepaid/prepaid_windows.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/documents.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/edit_dialog.h"
#include "warehouse/bindings.h"
#include "warehouse/document_kinds.h"

namespace {

using enum TDocType;

// A customer's order goes from its lines through the reservation of stock to the issue and the invoice.
class OrderToInvoice : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        BindWarehouseEntries();
        BindSalesEntries();
        for (auto& [docType, kind] : DocumentKinds)
            kind.Print = kind.PrintCorrection = [](TId) {};
        Han = StockOf(TStockType::HAN);
        Alfa = AddAgent("ALFA", "Alfa Meble");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Name = "Zawias", .VatId = VatId("23%")});
        Receive(Han, Goods, 8'000, 100'000);
        Order = AddOrder(Alfa, {});
    }

    void TearDown() override
    {
        ExpectLedgerInvariants();
        DocumentKinds.clear();
        OrderWindowTest::TearDown();
    }

    TId Han = 0;
    TId Order = 0;
};

// 30 are ordered with 8 in stock: the 8 are reserved, issued on a WZ against the order, and the WZ is invoiced.
TEST_F(OrderToInvoice, StockReservedForAnOrderIsIssuedAgainstItAndInvoiced)
{
    ExpectDialog("TAOrderContain", [](QWidget& lines) {
        AddLine(lines, {"03-01-01-A", "30", "12,34", "10"});
        EXPECT_EQ(TextOf(lines, "ENetto"), "333,30");

        ExpectDialog("TAReservationWait", [](QWidget& window) {
            // Both reservation windows show the header of the order that they reserve for.
            const auto expectHeader = [] {
                ExpectDialog("TAOrderEdit", [](QWidget& header) {
                    EXPECT_EQ(TextOf(header, "EBuyer"), "ALFA");
                    Press(header, Qt::Key_Escape);
                });
            };
            ExpectDialog("TAReservationWaitEdit", [&](QWidget& dialog) {
                EXPECT_EQ(TextOf(dialog, "ECount"), "8,000");
                expectHeader();
                Click(dialog, "EConsumerBtn");
                Click(dialog, "BtnOk");
            });
            Click(window, "BtnInsert");
            EXPECT_EQ(TextOf(window, "EFinal"), "22,000");
            expectHeader();
            Click(window, "ESymbolBtn");
            Press(window, Qt::Key_Escape);
        });
        Click(lines, "BtnReserve");
        EXPECT_EQ(ListCells(lines, "Zarezerwowano"), Lines{"8,000"});
    });
    ExecuteOrderContain(Order);
    EXPECT_EQ(Rows("select Count,ExStockId,OrderId from reservationwait"),
              QStringList{QString("8000|%1|%2").arg(Han).arg(Order)});

    ExpectDialog("TADocWZ", [](QWidget& window) {
        ChooseEntry(window, "EReceiver", "ALFA");
        ChooseEntry(window, "EOrder", "000001-ZAM");
        TakeLine(window, "Zawias", "TAContentWZ", {{"ECount", "8"}});
        ExpectRegistration(WZ);
        Click(window, "BtnOk");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines{"8,000"});
        dynamic_cast<EditDialog&>(window).ResetModified();
        window.close();
    });
    const TId issue = DocumentKinds[WZ].Open({.DocType = WZ, .StockId = Han}).value_or(0);
    ASSERT_NE(issue, 0);
    EXPECT_EQ(StockCountOf(Han, Goods), 0);
    EXPECT_EQ(Rows("select Id from reservationwait"), QStringList{});
    EXPECT_EQ(Rows("select Done from orderrequest where OrderId=%d", Order), QStringList{"8000"});

    // The registered issue shows the header of its order.
    ExpectDialog("TADocWZ", [](QWidget& window) {
        ExpectF2Shows(window, "EOrder", "TAOrderEdit", "EBuyer", "ALFA");
        window.close();
    });
    DocumentKinds[WZ].Open({.DocType = WZ, .StockId = Han, .Id = issue});

    ExpectDialog("TAOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Zrealizowano"), Lines{"8,000"});
        EXPECT_EQ(ListCells(lines, "Zarezerwowano"), Lines{""});
    });
    ExecuteOrderContain(Order);

    // 8 at 11,11 are 88,88 net and 109,32 gross at 23 %.
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        EXPECT_EQ(ListLines(window, "EBase").at(0).substr(0, 16), "[x] WZ/00001/HAN");
        EXPECT_EQ(TextOf(window, "ESum").replace(QChar::Nbsp, ' '), "109,32");
        EXPECT_EQ(ListCells(window, "Ilość", "EList"), Lines{"8,000"});
    });
    NewInvoiceLocal(Alfa);

    // "Z zamówienia" of a pro forma takes only what is still to deliver.
    ExpectDialog("TAInvoicePrepaid", [](QWidget& window) {
        ChooseEntry(window, "EBayer", "ALFA");
        ExpectDialog("TAOrders", [](QWidget& list) {
            FocusRow(list, "Alfa Meble");
            Click(list, "BtnOk");
        });
        Click(window, "BtnAddOrder");
        EXPECT_EQ(ListCells(window, "Ilość", "EList"), Lines{"22,000"});
    });
    EditInvoicePrepaid(0, TInvoiceType::FP);
}

// The header of the order opens from a registered service issue for it and from a return of its goods alike.
TEST_F(OrderToInvoice, AServiceIssueAndAReturnOpenTheHeaderOfTheirOrder)
{
    const TId services = StockOf(TStockType::USL);
    const TId assembly = AddItem({.Kind = TIndexKind::OwnService, .Code = "U", .Name = "Montaż", .Price = 500'000});
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=2000, Price=500000, VatId=1", Order,
            assembly);
    Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=3000, Price=150000, VatId=1", Order,
            Goods);
    const auto issue = [](const QString& window, const QString& item, const QString& dialog, const Typing& typing,
                          TDocType kind) {
        ExpectDialog(window, [=](QWidget& document) {
            ChooseEntry(document, "EReceiver", "ALFA");
            ChooseEntry(document, "EOrder", "000001-ZAM");
            TakeLine(document, item, dialog, typing);
            ExpectRegistration(kind);
            Click(document, "BtnOk");
            ASSERT_NE(TextOf(document, "ENumber"), "#####");
            ExpectF2Shows(document, "EOrder", "TAOrderEdit", "EBuyer", "ALFA");
            dynamic_cast<EditDialog&>(document).ResetModified();
            document.close();
        });
    };
    issue("TADocSU", "Montaż", "TAContentWZ", {{"ECount", "2"}}, SU);
    DocumentKinds[SU].Open({.DocType = SU, .StockId = services});
    issue("TADocWZ", "Zawias", "TAContentWZ", {{"ECount", "3"}}, WZ);
    DocumentKinds[WZ].Open({.DocType = WZ, .StockId = Han});
    issue("TADocPZZ", "Zawias", "TAContentZW", {}, PZZ);
    DocumentKinds[PZZ].Open({.DocType = PZZ, .StockId = Han});
    EXPECT_EQ(SelectValue("select count(*) from documentorder where OrderId=%d", Order), 3);
}

// ALFA asks what 5 of A would cost: the offer lists them at 12,34, 61,70 in all, is printed so, and becomes a customer
// order with the same line.
TEST_F(OrderToInvoice, AnOfferRequestIsAnsweredPrintedAndTakenAsAnOrder)
{
    MenuOpeners[TMenuItem::EmOrders]();
    QWidget& list = ShownWindow("TAEmOrders");
    ExpectDialog("TAEmOrderEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "OF");
        ChooseEntry(dialog, "EBuyer", "ALFA");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAEmOrderContain", [](QWidget& lines) {
        AddLine(lines, {"03-01-01-A", "5", "12,34", "0"});
        EXPECT_EQ(TextOf(lines, "ENetto"), "61,70");
    });
    Press(list, Qt::Key_Insert);

    const Printout printout = CatchPrintout([&] { Press(list, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Oferta", "(250001-OF)", "1 Zawias szt 5,000 12,34 PLN"}));

    ExpectDialog("TAOrderEdit", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ChooseMenu(list, "MnuExCopy");
    const TId order = SelectValue("select max(Id) from ordercard");
    EXPECT_EQ(Rows("select VocabularyId,Count,Done,Price,Discount from orderrequest where OrderId=%d", order),
              QStringList{QString("%1|5000|0|123400|0").arg(Goods)});
}

} // namespace
