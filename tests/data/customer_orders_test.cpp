#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/orders/customer_orders.h"
#include "data/orders/order_number.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"

namespace {

TEST(OrderAmounts, RoundTheDiscountedPriceThenTheNetThenTheGross)
{
    struct Case {
        OrderLineTerms Line;
        OrderAmounts Expected;
    };
    const Case cases[] = {
        // 12,34 less 10 % is 11,106, so 11,11 a piece.
        {{.Count = 30'000, .Price = 123'400, .Discount = 100, .VatPercent = 230}, {3'333'000, 4'099'600}},
        {{.Count = 20'000, .Price = 123'400, .Discount = 100, .VatPercent = 230}, {2'222'000, 2'733'100}},
        // Half a grosz goes up at each of the three steps: 0,125 → 0,13; × 1,5 = 0,195 → 0,20; × 1,025 = 0,205 → 0,21.
        {{.Count = 1'500, .Price = 1'250, .VatPercent = 25}, {2'000, 2'100}},
        // Without a rate the gross is the net; a quantity of thousandths counts.
        {{.Count = 1, .Price = 5'000'000}, {5'000, 5'000}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(OrderLineAmounts(row.Line), row.Expected) << row.Line.Count;
    EXPECT_EQ(OrderTotal({cases[0].Line, cases[2].Line}), (OrderAmounts{3'335'000, 4'101'700}));
    EXPECT_EQ(OrderTotal({}), OrderAmounts{});
}

TEST(OrderNumbers, PutTheYearBeforeTheCounter)
{
    EXPECT_EQ(OrderNumberOf(2023, 15), 230'015);
    EXPECT_EQ(OrderNumberOf(2005, 7), 50'007);
    EXPECT_EQ(FormatOrderNumber(50'007, "ZO"), "050007-ZO");
}

class CustomerOrders : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetSystemDate(ToDay(2025, 3, 10));
        Buyer = AddAgent("ALFA");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A"});
        Other = AddItem({.Kind = TIndexKind::Goods, .Code = "B"});
    }

    static TId AddLine(TId orderId, TId itemId, TQuantity count, TQuantity done = 0, TDay doneDate = 0)
    {
        return Insert("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Done=%d, DoneDate=%d",
                      orderId, itemId, count, done, doneDate);
    }

    TId Buyer = 0;
    TId Goods = 0;
    TId Other = 0;
};

TEST_F(CustomerOrders, ANewOrderIsNumberedInItsYearStoredOpenAndAnnounced)
{
    const TId seller = AddRecipient("handlowiec", TMessageKind::CustomerOrder);
    const auto first = InsertCustomerOrder({.Code = "ZO",
                                            .AgentId = Buyer,
                                            .PayAgentId = Buyer,
                                            .AgentCode = "Z/7",
                                            .DoneDate = ToDay(2025, 3, 31),
                                            .Info = "pierwsza\r\ndruga",
                                            .Closed = true});
    ASSERT_TRUE(Succeeded(first));
    const TId second = OrThrow(InsertCustomerOrder({.Code = "ZO", .AgentId = Buyer, .PayAgentId = Buyer}));

    const CustomerOrder stored = GetCustomerOrder(*first).value();
    EXPECT_EQ(stored.Number, 250'001);
    EXPECT_EQ(stored.RegDate, ToDay(2025, 3, 10));
    EXPECT_EQ(stored.Info, "pierwsza\rdruga");
    EXPECT_FALSE(stored.Closed);
    EXPECT_EQ(GetCustomerOrder(second)->Number, 250'002);
    EXPECT_EQ(Rows("select Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d and M.Kind=1"
                   " order by M.Id",
                   seller),
              (QStringList{QString::number(*first), QString::number(second)}));
}

TEST_F(CustomerOrders, AHeaderIsRefusedWhenItsContractorOrItselfIsGone)
{
    EXPECT_EQ(RefusalOf(InsertCustomerOrder({.Code = "ZO", .AgentId = Buyer, .PayAgentId = 999})),
              "Kontrahent został skasowany");
    EXPECT_EQ(RefusalOf(InsertCustomerOrder({.Code = "ZO", .AgentId = 999, .PayAgentId = Buyer})),
              "Kontrahent został skasowany");
    EXPECT_EQ(RefusalOf(UpdateCustomerOrder({.Id = 999, .Code = "ZO"})), OrderDeletedText);
    EXPECT_EQ(Rows("select Id from ordercard"), QStringList{});
}

TEST_F(CustomerOrders, TheDueDateMayNotComeBeforeThatOfALine)
{
    const TId id = AddOrder(Buyer, {});
    AddLine(id, Goods, 1'000, 0, ToDay(2025, 4, 10));
    AddLine(id, Other, 1'000);
    CustomerOrder order = GetCustomerOrder(id).value();

    order.DoneDate = ToDay(2025, 4, 9);
    EXPECT_EQ(RefusalOf(UpdateCustomerOrder(order)), "Kolizja terminów realizacji");
    for (const TDay allowed : {ToDay(2025, 4, 10), TDay{0}}) {
        order.DoneDate = allowed;
        order.AgentCode = "NOWY";
        order.Closed = true;
        EXPECT_TRUE(Succeeded(UpdateCustomerOrder(order)));
        EXPECT_EQ(GetCustomerOrder(id)->DoneDate, allowed);
    }
    EXPECT_EQ(GetCustomerOrder(id)->AgentCode, "NOWY");
    EXPECT_TRUE(GetCustomerOrder(id)->Closed);
}

TEST_F(CustomerOrders, AnOrderWithAnIssueStaysAndAnotherGoesWithItsLinesAndReservations)
{
    const TId issued = AddOrder(Buyer, {{.ItemId = Goods, .Count = 5'000}});
    const TId plain = AddOrder(Buyer, {{.ItemId = Goods, .Count = 5'000}});
    Execute("insert into ordercontent set FlowId=1, AgentId=%d, OrderId=%d", Buyer, issued);
    for (const TId order : {issued, plain})
        AddReservation(
            {.OrderId = order, .ExStockId = StockOf(TStockType::HAN), .VocabularyId = Goods, .Count = 1'000});

    EXPECT_EQ(RefusalOf(DeleteCustomerOrder(issued)), "Zamówienie jest użyte w dokumentach");
    EXPECT_TRUE(Succeeded(DeleteCustomerOrder(plain)));
    const QString ofBoth = QString("(%1,%2)").arg(issued).arg(plain);
    EXPECT_EQ(Rows("select Id from ordercard where Id in %s order by Id", Sql::Trusted(ofBoth)),
              QStringList{QString::number(issued)});
    EXPECT_EQ(Rows("select OrderId from orderrequest"), QStringList{QString::number(issued)});
    EXPECT_EQ(Rows("select OrderId from reservationwait"), QStringList{QString::number(issued)});
}

TEST_F(CustomerOrders, TheListTellsTheStateTheFirstDeliveryAndTheQuantitiesOfAnItem)
{
    const auto order = [&](const QString& code, TDay due, bool closed = false) {
        const TId id =
            OrThrow(InsertCustomerOrder({.Code = code, .AgentId = Buyer, .PayAgentId = Buyer, .DoneDate = due}));
        Execute("update ordercard set Closed=%d where Id=%d", closed ? 1 : 0, id);
        return id;
    };
    const TDay due = ToDay(2025, 3, 20);
    const TId empty = order("PUSTE", due);
    const TId received = order("WPLYNELO", due);
    AddLine(received, Goods, 5'000, 0, ToDay(2025, 3, 25));
    AddLine(received, Other, 2'000);
    const TId delivered = order("DOSTAWA", 0);
    AddLine(delivered, Goods, 5'000, 1'500, ToDay(2025, 3, 15));
    const TId reserved = order("REZERWACJA", due);
    AddLine(reserved, Other, 3'000, 0, ToDay(2025, 3, 12));
    AddReservation({.OrderId = reserved, .ExStockId = StockOf(TStockType::HAN), .VocabularyId = Other, .Count = 1'000});
    const TId closed = order("ZAMKNIETE", due, true);
    AddLine(closed, Goods, 1'000);

    struct Listed {
        TId Id;
        TCustomerOrderStatus Status;
        TDay FirstDelivery;
        TQuantity ToDeliver;
        TQuantity Ordered;
        bool operator==(const Listed&) const = default;
    };
    const auto listed = [](const CustomerOrderFilter& filter) {
        std::vector<Listed> rows;
        for (const TOrderData& row : LoadCustomerOrderList(filter))
            rows.push_back({row.Id, row.Status, row.FirstDelivery, row.ToDeliver, row.Ordered});
        return rows;
    };
    using enum TCustomerOrderStatus;
    const std::vector<Listed> open{
        {empty, Empty, due, 0, 0},
        // A line without its own date counts with the order's.
        {received, Received, due, 5'000, 5'000},
        {delivered, InProgress, ToDay(2025, 3, 15), 3'500, 5'000},
        {reserved, InProgress, ToDay(2025, 3, 12), 0, 0},
    };
    EXPECT_EQ(listed({.Open = true, .Closed = false, .ItemId = Goods}), open);
    EXPECT_EQ(listed({.Open = false, .Closed = true, .ItemId = Goods}),
              (std::vector<Listed>{{closed, Closed, due, 1'000, 1'000}}));
    EXPECT_EQ(listed({.Open = true, .Closed = true}).size(), 5u);
}

TEST_F(CustomerOrders, TheTermsOfTheLinesCarryTheirOwnRate)
{
    const TId id = AddOrder(Buyer, {{.ItemId = Goods, .Count = 30'000, .Price = 123'400, .Discount = 100}});
    Execute("update orderrequest set VatId=%d where OrderId=%d", VatId("8%"), id);
    EXPECT_EQ(OrderTotal(LoadCustomerOrderTerms(id)), (OrderAmounts{3'333'000, 3'599'600}));

    // A line without a rate counts at the highest enabled one, 23 %, as its printout does.
    Execute("update orderrequest set VatId=0 where OrderId=%d", id);
    EXPECT_EQ(OrderTotal(LoadCustomerOrderTerms(id)), (OrderAmounts{3'333'000, 4'099'600}));
}

} // namespace
