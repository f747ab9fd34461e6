#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/production/fast_production.h"
#include "data/production/order_automation.h"
#include "entries/menu.h"
#include "entries/production.h"
#include "production/bindings.h"
#include "shopfloor/bindings.h"
#include "shopfloor/orders/order_hub.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/documents.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "warehouse/bindings.h"

namespace {

// Stories as rows: which documents an order still needs, from what its warehouses hold and what it still has open.
TEST(OrderAutomation, ProposesTheDocumentsThatTheOrderStillNeeds)
{
    using W = AutoDocFacts::Warehouse;
    const W sur{1, "SUR", TStockType::SUR, TIndexKind::RawMaterial};
    const W dep{2, "DEP", TStockType::DEP, TIndexKind::RawMaterial};
    const W usl{3, "USL", TStockType::USL, TIndexKind::ExternalService};
    const W opr{4, "OPR", TStockType::OPR, std::nullopt};
    const W wyg{5, "WYG", TStockType::WYG, std::nullopt};
    const W pwy{6, "PWY", TStockType::PWY, std::nullopt};
    const W han{7, "HAN", TStockType::HAN, std::nullopt}; // holds nothing the card needs
    struct Case {
        const char* Story;
        AutoDocFacts Facts;
        std::vector<QString> Texts;
    };
    const Case cases[] = {
        {"all still to do",
         {{sur, opr, wyg, pwy, han}, false, true, TIndexKind::Product},
         {"RW z SUR", "PPN do OPR", "PW do WYG"}},
        {"a deposit first, as an RW even with a subcontractor; a service as RU",
         {{sur, dep, usl, pwy}, true, false, TIndexKind::SemiProduct},
         {"RW z DEP", "RZ z SUR", "RU z USL", "ZPP do PWY"}},
        {"a subcontractor's product", {{wyg}, true, false, TIndexKind::Product}, {"ZPW do WYG"}},
        {"a semi-product of its own", {{pwy, wyg}, false, false, TIndexKind::SemiProduct}, {"PP do PWY"}},
        {"everything done", {{W{1, "SUR", TStockType::SUR, std::nullopt}, opr, wyg}, false, false, std::nullopt}, {}},
    };
    for (const Case& c : cases) {
        std::vector<QString> texts;
        for (const AutoDocProposal& proposal : ProposeAutoDocuments(c.Facts))
            texts.push_back(proposal.Text);
        EXPECT_EQ(texts, c.Texts) << c.Story;
    }
}

// RAMA's card: cutting, 12,500 kg of STAL and 40 SRUBA for 10; the order ZP-2600001-A is for 25.
class OrderHub : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindWarehouseEntries();
        BindProductionEntries();
        BindShopfloorEntries();
        Card = AddFrameCard();
        Receive(StockOf(TStockType::SUR), {LineOf(Card.Steel, 40'000, 42'000), LineOf(Card.Screw, 100'000, 1'500)});
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    FrameCard Card;
    TId Order = 0;
};

// A second card line of STAL, already issued in full, does not hide that the first still needs it.
TEST_F(OrderHub, AnItemOnTwoCardLinesIsNeededWhileOneIsOpen)
{
    const TId steelLine =
        SelectValue("select Id from commisionrequest where CommisionId=%d and VocabularyId=%d", Order, Card.Steel);
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Weight,Count,Done) values (%d,%d,99,1000,1000)",
            Order, Card.Steel);
    Execute("update commisionrequest set Done=Count where CommisionId=%d and VocabularyId=%d and Id<>%d", Order,
            Card.Screw, steelLine);
    const AutoDocFacts facts = LoadAutoDocFacts(Order);
    const auto sur = std::ranges::find(facts.Warehouses, StockOf(TStockType::SUR), &AutoDocFacts::Warehouse::Id);
    ASSERT_NE(sur, facts.Warehouses.end());
    EXPECT_EQ(sur->HeldKind, TIndexKind::RawMaterial);
    Execute("update commisionrequest set Done=Count where Id=%d", steelLine);
    const AutoDocFacts issued = LoadAutoDocFacts(Order);
    EXPECT_FALSE(
        std::ranges::find(issued.Warehouses, StockOf(TStockType::SUR), &AutoDocFacts::Warehouse::Id)->HeldKind);
}

// A warehouse that holds several items still needed is proposed by the first of them: SUR holding the coating
// service and the paint gives an RU while the service is needed, an RW once it is issued.
TEST_F(OrderHub, AWarehouseIsProposedByTheFirstItemThatItHolds)
{
    const TId coating = AddItem({.Kind = TIndexKind::ExternalService, .Code = "POWLEKANIE"});
    const TId paint = AddItem({.Code = "FARBA"});
    const TId box = AddItem({.Kind = TIndexKind::Product, .Code = "SKRZYNIA"});
    AddCard(box, {{.ItemId = coating}, {.ItemId = paint, .Count = 2'000}});
    Receive(StockOf(TStockType::SUR), {LineOf(coating, 10'000, 1'000), LineOf(paint, 10'000, 1'000)});
    const TId order = AddCommision({.ProductId = box, .Count = 1'000});
    const auto texts = [order] {
        std::vector<QString> texts;
        for (const AutoDocProposal& proposal : ProposeAutoDocuments(LoadAutoDocFacts(order)))
            texts.push_back(proposal.Text);
        return texts;
    };
    EXPECT_EQ(texts(), (std::vector<QString>{"RU z SUR", "PW do WYG"}));
    Execute("update commisionrequest set Done=Count where CommisionId=%d and VocabularyId=%d", order, coating);
    EXPECT_EQ(texts(), (std::vector<QString>{"RW z SUR", "PW do WYG"}));
}

// Once a document is registered, the proposals are built again and the first of them is selected.
TEST_F(OrderHub, ARegisteredDocumentLeavesTheNextOneSelected)
{
    ExpectDialog("TAAutoCommision", [](QWidget& automation) {
        FocusRow(automation, "PW do WYG");
        ExpectDialog("TADocPPW", [](QWidget& receipt) {
            ExpectRegistration(TDocType::PW);
            ExpectDialog("TARptView", [](QWidget& preview) { preview.close(); });
            Click(receipt, "BtnOk");
        });
        Press(automation, Qt::Key_Space);
        EXPECT_EQ(ListLines(automation), Lines({"RW z SUR", "PPN do OPR"}));
        EXPECT_EQ(FocusedLine(automation), "RW z SUR");
        Press(automation, Qt::Key_Escape);
    });
    ExecuteAutoCommision(Order);
}

// The hub of an order with a PPN, an RPN, and eight frames made fast: its documents, then the automatic documents,
// which propose the issues still due and open the RW with them.
TEST_F(OrderHub, ListsTheOrdersDocumentsAndOpensTheNextOneDue)
{
    const TId cutting = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order);
    AddPlannedLine(
        {.CommisionId = Order, .RequestId = cutting, .ItemId = Card.Cutting, .Count = 2'000, .Executed = 1'000});
    ASSERT_TRUE(RegisterFastCommision({.CommisionId = Order, .ItemId = Card.Frame, .Quantity = 8'000}));

    ExpectDialog("TACommisionService", [](QWidget& hub) {
        EXPECT_TRUE(IsShown(hub, "BtnCard"));
        EXPECT_FALSE(IsEnabled(hub, "BtnIntake")); // bound by the analyses
        ExpectDialog("TACommisionDocs", [](QWidget& documents) {
            FlushTimers();
            EXPECT_EQ(ListCells(documents, "Dok."), Lines({"PPN", "RPN", "RW", "PW"}));
            EXPECT_EQ(ListCells(documents, "Podstawa"),
                      Lines({"ZP-2600001-A", "ZP-2600001-A", "ZP-2600001-A", "ZP-2600001-A"}));
            Shot(documents, "order_documents");
            Press(documents, Qt::Key_Escape);
        });
        Click(hub, "BtnDocs");
        ExpectDialog("TAAutoCommision", [](QWidget& automation) {
            EXPECT_EQ(ListLines(automation), Lines({"RW z SUR", "PPN do OPR", "PW do WYG"}));
            Shot(automation, "auto_commision");
            FocusRow(automation, "RW z SUR");
            ExpectDialog("TADocRW", [](QWidget& issue) {
                // 17 frames still to make: 21,250 kg of STAL and 68 SRUBA.
                EXPECT_EQ(ListCells(issue, "Ilość"), Lines({"68,000", "21,250"}));
                Shot(issue, "auto_commision_rw");
                ExpectMessage("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgButton::No);
                Press(issue, Qt::Key_Escape);
            });
            Click(automation, "BtnFill");
            Press(automation, Qt::Key_Escape);
        });
        Click(hub, "BtnAutoDocs");
        Shot(hub, "order_hub");
        Press(hub, Qt::Key_Escape);
    });
    ExecuteCommisionService(Order, true);
}

// Among an order's documents a receipt names the employee who took it in, and labour names nobody, whoever planned it.
TEST_F(OrderHub, TheOrdersDocumentsNameTheEmployeeOfAReceipt)
{
    AddPlannedLine(
        {.CommisionId = Order, .RequestId = RequestOf(Order, Card.Cutting), .ItemId = Card.Cutting, .Count = 2'000});
    ASSERT_TRUE(RegisterFastCommision({.CommisionId = Order, .ItemId = Card.Frame, .Quantity = 8'000}));
    const TId kowal = AddEmployee("KOWAL");
    const TId galwan = AddAgent("GALWAN");
    for (const TDocType kind : {TDocType::PPN, TDocType::PW}) {
        const TId document = SelectValue("select Id from document where DocType=%d", kind);
        Execute("insert into documentemployer set DocumentId=%d,EmployerId=%d", document, kowal);
        Execute("insert into documentagent set DocumentId=%d,AgentId=%d", document, galwan);
    }
    // A thousandth of a screw at 0,1500 given back: floor(0,001 × −1 × 1500 + 0,5) is −1 ten-thousandth.
    const TId issue = SelectValue("select Id from document where DocType=%d", TDocType::RW);
    ASSERT_TRUE(TryCorrect(issue, {Against(issue, 0, -1)}));
    ExpectDialog("TACommisionDocs", [](QWidget& documents) {
        EXPECT_EQ(ListCells(documents, "Dok."), Lines({"PPN", "RW", "PW", "KOR"}));
        EXPECT_EQ(ListCells(documents, "Kontrahent"), Lines({"", "", "KOWAL", ""}));
        EXPECT_EQ(ListCells(documents, "Wartość").back(), "-0,0001");
    });
    ExecuteCommisionDocs(Order);
}

// A receipt bought on an invoice names it by its code and date, one blank apart.
TEST_F(OrderHub, TheOrdersDocumentsNameTheInvoiceOfAPurchase)
{
    const TId receipt = SelectValue("select Id from document where DocType=%d", TDocType::PZ);
    Execute("insert into exinvoice set Code='FZ 12/2026',Info='',RegDate=%d", ToDay(2026, 2, 27));
    Execute("insert into documentexinvoice set DocumentId=%d,InvoiceId=%d", receipt,
            SelectValue("select max(Id) from exinvoice"));
    Execute("insert into documentcommision set DocumentId=%d,CommisionId=%d", receipt, Order);
    ExpectDialog("TACommisionDocs", [](QWidget& documents) {
        EXPECT_EQ(ListCells(documents, "Podstawa"), Lines{"FZ 12/2026 2026-02-27"});
    });
    ExecuteCommisionDocs(Order);
}

// The card's two operations, the set-up of 0,500 and the cutting of 6,250 for 25 frames, both at 60,0000, are planned
// on one PPN for nobody; planned again, nothing is left.
TEST_F(OrderHub, PlansTheCardsOperationsAutomatically)
{
    LogInWith({TRight::AutomaticPlanning, TRight::WorkCards, TRight::DocumentsEdit});
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        ExpectDialog("TAWorkPlaning", [](QWidget& planning) { Press(planning, Qt::Key_Escape); });
        Click(hub, "BtnAutoPlan");
        ExpectMessage("Brak operacji do zaplanowania");
        Click(hub, "BtnAutoPlan");
        Press(hub, Qt::Key_Escape);
    });
    ExecuteCommisionService(Order, true);
    EXPECT_EQ(Rows("select Q.Info,F.Count,F.Price from document Q join flow F on F.DocumentId=Q.Id where Q.DocType=%d",
                   TDocType::PPN),
              (QStringList{"Planowanie automatyczne|500|600000", "Planowanie automatyczne|6250|600000"}));
}

// A closed order needs no documents any more, nor labour planned.
TEST_F(OrderHub, AClosedOrderIsRefusedItsAutomaticDocumentsAndPlanning)
{
    LogInWith({TRight::AutomaticPlanning, TRight::WorkCards, TRight::DocumentsEdit});
    Execute("update commision set CloseDate=1 where Id=%d", Order);
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        ExpectMessage("Operacja nie możliwa dla zamkniętych zleceń");
        Click(hub, "BtnAutoDocs");
        ExpectMessage("Planowanie na zamknięte zlecenie nie jest możliwe");
        Click(hub, "BtnAutoPlan");
        Press(hub, Qt::Key_Escape);
    });
    ExecuteCommisionService(Order, true);
    EXPECT_EQ(SelectValue("select count(*) from document where DocType=%d", TDocType::PPN), 0);
}

} // namespace

// The order list behind the hub shows what the hub's fast production issued and received before the hub is closed.
TEST_F(OrderHub, TheOrderListBehindItShowsWhatItIssuedAndReceived)
{
    MenuOpeners[TMenuItem::Commisions]();
    QWidget& orders = ShownWindow("TACommisions");
    EXPECT_EQ(ListCells(orders, "Status"), Lines{"utworzone"});
    ExpectDialog("TACommisionService", [&](QWidget& hub) {
        ExpectDialog("TAFastCommision", [](QWidget& dialog) {
            Type(dialog, "EQuantity", "8");
            Click(dialog, "BtnOk");
        });
        Click(hub, "BtnFast");
        EXPECT_EQ(ListCells(orders, "Status"), Lines{"w toku"});
    });
    Press(orders, Qt::Key_F7);
    orders.close();
}
