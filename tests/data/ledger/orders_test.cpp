#include "core/definitions/fixed_texts.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/documents/stock.h"
#include "data/orders/order_lines.h"
#include "data/orders/reservations.h"
#include "ledger_test.h"

namespace {

// A reservation by what it is for, what it waits for (a supplier's or a production order, or else goods in a
// warehouse), its priority and its quantity.
struct Reservation {
    TId OrderId = 0;
    TId CommisionId = 0;
    TId ExOrderId = 0;
    TId ExCommisionId = 0;
    TId ExStockId = 0;
    int Priority = 0;
    TQuantity Count = 0;

    bool operator==(const Reservation&) const = default;
};

void PrintTo(const Reservation& row, std::ostream* out)
{
    *out << "for order " << row.OrderId << " or production order " << row.CommisionId << ", waiting for order "
         << row.ExOrderId << " or production order " << row.ExCommisionId << " or in warehouse " << row.ExStockId
         << ": " << row.Count << " at priority " << row.Priority;
}

class LedgerOrders : public LedgerTest {
protected:
    static QString StateOf(TId orderId)
    {
        return Rows("select Done,Closed from orderrequest join ordercard O on O.Id=OrderId where O.Id=%d", orderId)
            .value(0);
    }

    static std::vector<Reservation> Reservations()
    {
        return SelectAll<Reservation>("select OrderId,CommisionId,ExOrderId,ExCommisionId,ExStockId,Priority,Count "
                                      "from reservationwait order by Id");
    }

    static QString CardState(TId requestId)
    {
        return Rows("select Done,DoneWaste from commisionrequest where Id=%d", requestId).value(0);
    }

    TDocument Sale(TDocType kind, TId orderId, const TFlowList& lines) const
    {
        return {.DocType = kind, .StockId = Stock, .AgentId = Receiver, .OrderId = orderId, .Lines = lines};
    }

    TDocument Purchase(TDocType kind, TId orderId, const TFlowList& lines) const
    {
        return {.DocType = kind, .StockId = Stock, .AgentId = Supplier, .OrderId = orderId, .Lines = lines};
    }

    TDocument Production(TDocType kind, TId commisionId, const TFlowList& lines) const
    {
        return {.DocType = kind, .StockId = Stock, .CommisionId = commisionId, .Lines = lines};
    }
};

TEST_F(LedgerOrders, ACustomerOrderFollowsIssuesReturnsAndCorrections)
{
    Receive(Stock, Item, 20'000, 10'000);
    const TId order = AddOrder(Receiver, {{.ItemId = Item, .Count = 5'000, .Price = 250'000, .Discount = 50}});

    TFlowList lines = LoadOpenOrderLines(order, TIndexKind::RawMaterial);
    lines.push_back(Ordered(LineOf(Item, 1'000)));
    EXPECT_EQ(RefusalOf(TryPost(Sale(WZ, order, lines))), UnissuedQuantityExceededText);
    lines.back().FromOrder = false;
    const TId issue = Post(Sale(WZ, order, lines));
    EXPECT_EQ(StateOf(order), "5000|1");
    EXPECT_TRUE(LoadOpenOrderLines(order, TIndexKind::RawMaterial).empty());

    const TId back = Post(Sale(PZZ, 0, {Against(issue, 0, 2'000), Against(issue, 1, 1'000)}));
    EXPECT_EQ(StateOf(order), "3000|0");
    Correct(back, {Against(back, 0, -500)});
    EXPECT_EQ(StateOf(order), "3500|0");

    // The order lacks 1.5 and the reduction frees 1 more; the rest is sold outside it, on the document's terms.
    const TId correction = Correct(issue, {LineOf(Item, 4'000), Against(issue, 0, -1'000)});
    EXPECT_EQ(StateOf(order), "5000|1");
    EXPECT_EQ(Rows("select F.Count,OrderId,N.Price,Discount from ordercontent N join flow F on F.Id=FlowId order by 1"),
              (Texts{"1000|0|0|0", "1500|0|250000|50", "2500|1|250000|50", "5000|1|250000|50"}));
    EXPECT_FALSE(Exists("select 1 from documentorder where DocumentId=%d", correction));
}

TEST_F(LedgerOrders, AnOrderClosedByHandStaysClosedAfterAReturn)
{
    Receive(Stock, Item, 5'000, 10'000);
    const TId order = AddOrder(Receiver, {{Item, 5'000}});
    const TId issue = Post(Sale(WZ, order, {Ordered(LineOf(Item, 3'000))}));
    Execute("update ordercard set Closed=1");
    Post(Sale(PZZ, order, {Against(issue, 0, 1'000)}));
    EXPECT_EQ(StateOf(order), "2000|1");
}

TEST_F(LedgerOrders, ASupplierOrderIsCountedInItsOwnUnitWithoutDrift)
{
    // Two boxes of three pieces, at 30.00 a box.
    const TId box = UnitId("kg");
    Execute("insert into recount set VocabularyId=%d, UnitId=%d, Nominator=3, Denominator=1", Item, box);
    const TId order = AddExOrder(Supplier, {{.ItemId = Item, .Count = 2'000, .Price = 300'000, .UnitId = box}});
    const auto done = [] { return SelectValue("select Done from exorderrequest"); };

    TFlowList lines = LoadOpenExOrderLines(order, TIndexKind::RawMaterial);
    EXPECT_EQ(lines.at(0).Count, 6'000);
    EXPECT_EQ(lines.at(0).Price, 100'000);
    lines[0].Count = 1'000;
    const TId first = Post(Purchase(PZ, order, lines));
    EXPECT_EQ(done(), 333);
    Post(Purchase(PZ, order, lines));
    Post(Purchase(PZ, order, {lines[0], LineOf(Item, 9'000, 100'000)}));
    EXPECT_EQ(done(), 1'000);

    const TId back = Post(Purchase(WZZ, 0, {Against(first, 0, 600)}));
    EXPECT_EQ(done(), 800);
    Correct(back, {Against(back, 0, -300)});
    EXPECT_EQ(done(), 900);
    Correct(first, {Against(first, 0, -700), LineOf(Item, 7'000, 90'000)});
    EXPECT_EQ(done(), 3'000);
}

TEST_F(LedgerOrders, AReceiptServesWaitingReservationsByPriorityAndIssuesUseThemUp)
{
    const TId purchase = AddExOrder(Supplier, {{Item, 10'000}});
    const TId order = AddOrder(Receiver, {{Item, 4'000}});
    const TId commision = AddProductionOrder(0, 0);
    AddReservation({.OrderId = order, .ExOrderId = purchase, .VocabularyId = Item, .Count = 4'000});
    AddReservation(
        {.Priority = 2, .CommisionId = commision, .ExOrderId = purchase, .VocabularyId = Item, .Count = 3'000});

    const RegisteredDocument receipt = OrThrow(
        RegisterPZ(Purchase(PZ, purchase, {Ordered(LineOf(Item, 5'500, 10'000)), LineOf(Item, 1'000, 10'000)})));
    // The production order comes first and takes all it asked for; the customer's order takes the rest.
    constexpr int InStock = StockReservationPriority;
    const Reservation orderWaits{.OrderId = order, .ExOrderId = purchase, .Count = 1'500};
    EXPECT_EQ(Reservations(), (std::vector<Reservation>{
                                  orderWaits,
                                  {.CommisionId = commision, .ExStockId = Stock, .Priority = InStock, .Count = 3'000},
                                  {.OrderId = order, .ExStockId = Stock, .Priority = InStock, .Count = 2'500},
                              }));
    EXPECT_EQ(LoadConsumerNumbers(receipt.Served), (Texts{"000001-ZAM", "ZP-0000001-A"}));
    EXPECT_EQ(GetAvailableCount(Stock, Item), 1'000);
    EXPECT_EQ(GetAvailableCount(Stock, Item, {.OrderId = order}), 3'500);
    EXPECT_EQ(GetFreeStockCount(Item), 1'000);

    EXPECT_EQ(RefusalOf(TryPost(Sale(WZ, 0, {LineOf(Item, 1'001)}))), StockShortageText);
    EXPECT_EQ(RefusalOf(TryPost(Sale(WZ, order, {Ordered(LineOf(Item, 3'501))}))), StockShortageText);
    Post(Sale(WZ, order, {Ordered(LineOf(Item, 3'500))}));
    Post(Production(RWD, commision, {LineOf(Item, 1'000)}));
    const std::vector<Reservation> afterIssues{
        orderWaits, {.CommisionId = commision, .ExStockId = Stock, .Priority = InStock, .Count = 2'000}};
    EXPECT_EQ(Reservations(), afterIssues);

    // A new price takes nothing from those who wait, and serves nobody anew.
    Correct(receipt.Id, {Against(receipt.Id, 0, -5'500), LineOf(Item, 5'500, 12'000)});
    EXPECT_EQ(Reservations(), afterIssues);
}

TEST_F(LedgerOrders, AnOrderForStockIsFulfilledByTheReceiptItself)
{
    Execute("update agent set H=1 where Id=%d", Receiver);
    const TId order = AddOrder(Receiver, {{Item, 2'000}});
    const TId commision = AddProductionOrder(Item, 5'000);
    AddReservation({.OrderId = order, .ExCommisionId = commision, .VocabularyId = Item, .Count = 2'000});

    Post(Production(PP, commision, {LineOf(Item, 3'000, 10'000)}));
    EXPECT_EQ(Reservations(), std::vector<Reservation>{});
    EXPECT_EQ(StateOf(order), "2000|1");
}

TEST_F(LedgerOrders, AnInvoiceNeedsCorrectingWhileItDiffersFromItsDocuments)
{
    Receive(Stock, Item, 9'000, 10'000);
    const TId issue = Issue(Stock, Item, 5'000);
    const TId invoice = Insert("insert into invoice set Code=''");
    Execute("insert into invoicecontent set InvoiceId=%d, VocabularyId=%d, Count=5000", invoice, Item);
    Execute("insert into documentinvoice set InvoiceId=%d, DocumentId=%d", invoice, issue);
    const auto needsCorrection = [&] { return SelectValue<bool>("select CorNeed from invoice where Id=%d", invoice); };

    const TId back = Post(Sale(PZZ, 0, {Against(issue, 0, 1'000)}));
    EXPECT_TRUE(needsCorrection());
    Correct(issue, {LineOf(Item, 1'000)});
    EXPECT_FALSE(needsCorrection());
    Correct(back, {Against(back, 0, -1'000)});
    EXPECT_TRUE(needsCorrection());

    Execute("insert into invoicecontent set InvoiceId=%d, VocabularyId=%d, Count=-1000",
            Insert("insert into invoice set Code='', CorectedId=%d", invoice), Item);
    Correct(issue, {Against(issue, 0, -2'000)});
    EXPECT_FALSE(needsCorrection());
}

TEST_F(LedgerOrders, TheCardCountsAReplacementInItsOwnItemThroughEveryReturnAndCorrection)
{
    const TId replacement = AddItem({.Code = "ZAM"});
    Receive(Stock, {LineOf(replacement, 10'000, 20'000), LineOf(replacement, 20'000, 30'000)});
    const TId commision = AddProductionOrder(0, 0);
    const TId card = AddCardLine(commision, Item, 10'000);

    EXPECT_EQ(RefusalOf(TryPost(Production(RW, commision, {ForCard(card, replacement, 1'000, 10'001)}))),
              UnissuedQuantityExceededText);
    const TId issue = Post(Production(RW, commision, {ForCard(card, replacement, 20'000, 10'000)}));
    EXPECT_EQ(CardState(card), "10000|0");
    EXPECT_TRUE(SelectValue<bool>("select Doc from commision"));
    const TFlowItem issued = LoadCommisionFlowList({issue}, TFlowMode::Registered).at(1);
    EXPECT_EQ(std::tuple(issued.Code, issued.Count, issued.RequirementCode, issued.ConvertedCount),
              std::tuple("00-01-01-ZAM", 10'000, "00-01-01-I001", 5'000));

    struct Step {
        TDocType Kind;
        TMoney Price;
        QString AfterReturn;    // of 2
        QString AfterReduction; // by 1
    };
    for (const Step& step : {Step{ZW, 20'000, "9000|0", "9500|0"}, Step{PB, 0, "8500|0", "9000|0"},
                             Step{PO, 20'000, "9000|1000", "9000|500"}, Step{ZWR, 20'000, "9000|500", "9000|500"}}) {
        const TId back = Post(Production(step.Kind, commision, {Against(issue, 0, 2'000)}));
        EXPECT_EQ(CardState(card), step.AfterReturn);
        const TFlowItem returned = LoadReturnCommisionFlowList({back}, TFlowMode::Disposed).at(0);
        EXPECT_EQ(std::pair(returned.Price, returned.ConvertedCount),
                  (std::pair<TMoney, TQuantity>(step.Price, 1'000)));
        Correct(back, {Against(back, 0, -1'000)});
        EXPECT_EQ(CardState(card), step.AfterReduction);
    }
    EXPECT_EQ(RefusalOf(TryCorrect(issue, {Against(issue, 0, -2'001)})), DisposableValueExceededText);

    // The reduction makes room on the card for the added line.
    Correct(issue, {ForCard(card, replacement, 6'000, 3'000), Against(issue, 1, -4'000)});
    EXPECT_EQ(CardState(card), "10000|500");
}

TEST_F(LedgerOrders, AProductionOrderClosesWhenItsQuantityIsReceived)
{
    const TId commision = AddProductionOrder(Item, 10'000);
    const auto state = [] { return Rows("select Count,Done,CloseDate>0 from commision").value(0); };

    const TId first = Post(Production(PW, commision, {LineOf(Item, 6'000, 10'000)}));
    EXPECT_EQ(state(), "10000|6000|0");
    EXPECT_EQ(RefusalOf(TryCorrect(first, {LineOf(Item, 4'001, 10'000)})), CommisionQuantityExceededText);

    TDocument more = Production(PW, commision, {LineOf(Item, 6'501, 10'000)});
    EXPECT_EQ(RefusalOf(TryPost(more)), CommisionQuantityExceededText);
    more.AllowOver = true;
    EXPECT_EQ(RefusalOf(TryPost(more)), CommisionQuantityFarExceededText);
    more.Lines[0].Count = 6'500;
    Post(more);
    EXPECT_EQ(state(), "12500|12500|1");

    Correct(first, {Against(first, 0, -1'000)});
    EXPECT_EQ(state(), "12500|11500|1");
}

TEST_F(LedgerOrders, AProductIsReceivedAtWhatItsOrderHasCost)
{
    SetStaticValue(TStaticKey::AutomaticReceiptPrices, "1");
    const TId product = AddItem({.Kind = TIndexKind::Product});
    const TId commision = AddProductionOrder(product, 3'000);
    Receive(Stock, Item, 10'000, 100'000);

    // Issue and receipt in one transaction: the receipt sees the issue, and a refusal takes both back.
    const auto produce = [&](TQuantity count) {
        return LockedWrite(LedgerTables(), [&] {
            OrThrow(RegisterRWBody(Production(RW, commision, {LineOf(Item, 10'000)})));
            TDocument receipt = Production(PW, commision, {LineOf(product, count, 1)});
            receipt.UseCostPrice = true;
            return RegisterPPWBody(receipt);
        });
    };
    EXPECT_EQ(RefusalOf(produce(4'000)), CommisionQuantityExceededText);
    EXPECT_EQ(RowsOf(OrThrow(produce(1'000)).Id), Texts{"1000|333333"});
    EXPECT_EQ(RecordPriceOf(product), 333'333);

    const TId rest = Post({.DocType = PW,
                           .StockId = Stock,
                           .CommisionId = commision,
                           .UseCostPrice = true,
                           .ForceClose = true,
                           .Lines = {LineOf(product, 1'000)}});
    EXPECT_EQ(RowsOf(rest), Texts{"1000|333334"}); // 66.6667 / 2
    EXPECT_EQ(SelectValue("select CloseDate from commision"), GetSystemDate());
}

} // namespace
