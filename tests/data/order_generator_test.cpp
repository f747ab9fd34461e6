#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/items/trade_conditions.h"
#include "data/orders/order_generator.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

namespace {

class OrderGenerator : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetSystemDate(ToDay(2025, 3, 10));
        Beta = AddAgent("BETA", "Beta Stal");
        Steel = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "STAL", .Name = "Pręt"});
        Paint = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "FARBA", .Name = "Farba"});
        Frame = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "RAMA"});
        Product = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
        // A box of steel is 12 pieces.
        Execute("insert into recount set VocabularyId=%d, Pos=1, UnitId=%d, Nominator=12, Denominator=1", Steel,
                UnitId("kg"));
        Order = Insert("insert into commision set CommCodeId=%d, Number=2500001, Code='A', VocabularyId=%d, "
                       "Count=5000, RegDate=%d",
                       CommCodeOf(TCommType::Product), Product, GetSystemDate());
    }

    void Require(TId itemId, TQuantity count, TQuantity done = 0)
    {
        Execute("insert into commisionrequest set CommisionId=%d, VocabularyId=%d, Count=%d, Done=%d", Order, itemId,
                count, done);
    }

    TId Beta = 0;
    TId Steel = 0;
    TId Paint = 0;
    TId Frame = 0;
    TId Product = 0;
    TId Order = 0;
};

// The order needs 50 pieces of steel in two rows and has three of them reserved in two reservations; two boxes are
// still to come on a supplier order, six of whose pieces wait for others; six pieces are free in stock. Summing every
// table apart, 50 − 3 − (24 − 6) − 6 = 23 are missing, and the minimum level adds 5.
TEST_F(OrderGenerator, SumsEachTableApartAndCountsPendingBoxesInPieces)
{
    Require(Steel, 30'000);
    Require(Steel, 25'000, 5'000);
    Require(Paint, 3'000);
    Require(Frame, 7'000); // made, not bought
    const TId sur = StockOf(TStockType::SUR);
    Receive(sur, Steel, 8'000, 10'000);
    const TId supply = AddExOrder(Beta, {{.ItemId = Steel, .Count = 3'000, .UnitId = UnitId("kg")}});
    Execute("update exorderrequest set Done=1000 where OrderId=%d", supply);
    const TId customerOrder = AddOrder(AddAgent("ALFA"), {});
    AddReservation({.Priority = 3, .CommisionId = Order, .ExStockId = sur, .VocabularyId = Steel, .Count = 2'000});
    AddReservation({.CommisionId = Order, .ExOrderId = supply, .VocabularyId = Steel, .Count = 1'000});
    AddReservation({.OrderId = customerOrder, .ExOrderId = supply, .VocabularyId = Steel, .Count = 5'000});
    for (const auto& [stockId, minimum] : {std::pair(sur, 5), std::pair(AddStock("BRAK", TStockType::BRA), 100)})
        Execute("insert into edge set VocabularyId=%d, StockId=%d, MinState=%d on duplicate key update MinState=%2:d",
                Steel, stockId, minimum);

    const auto needs = [](const PurchaseFacts& facts) {
        std::vector<std::pair<TId, TQuantity>> pairs;
        for (const ItemQuantity& need : NetPurchaseNeeds(facts))
            pairs.emplace_back(need.VocabularyId, need.Count);
        return pairs;
    };
    EXPECT_EQ(needs(LoadPurchaseFacts({Order}, false)),
              (std::vector<std::pair<TId, TQuantity>>{{Steel, 23'000}, {Paint, 3'000}}));
    EXPECT_EQ(needs(LoadPurchaseFacts({Order}, true)),
              (std::vector<std::pair<TId, TQuantity>>{{Steel, 28'000}, {Paint, 3'000}}));
    // Without an order only the minimum counts: 5 − 18 − 6 leaves nothing.
    EXPECT_TRUE(needs(LoadPurchaseFacts({}, true)).empty());
}

// Many orders are read over the stretch of their ids: one left unticked among them adds nothing, and an overdone line
// lowers what its item needs.
TEST_F(OrderGenerator, OnlyTheTickedOrdersOfManyCount)
{
    Execute("insert into commision (CommCodeId,Number,Code,VocabularyId,Count,RegDate) select %d,2500002+seq,'A',%d,"
            "1000,%d from seq_0_to_1199",
            CommCodeOf(TCommType::Product), Product, GetSystemDate());
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Count) select Id,%d,1000 from commision"
            " where Id<>%d",
            Paint, Order);
    TDatabaseIdArray ticked = SelectAll<TId>("select Id from commision order by Id desc");
    const TId unticked = ticked[600];
    ticked.erase(ticked.begin() + 600);
    Require(Paint, 1'000, 3'000);
    std::vector<std::pair<TId, TQuantity>> required;
    for (const ItemQuantity& need : LoadPurchaseFacts(ticked, false).Required)
        required.emplace_back(need.VocabularyId, need.Count);
    // 1,199 orders need a piece each, and the first one's line is two pieces overdone.
    EXPECT_EQ(required, (std::vector<std::pair<TId, TQuantity>>{{Paint, 1'197'000}}));
    EXPECT_EQ(SelectValue("select count(*) from commisionrequest where CommisionId=%d", unticked), 1);
}

// A fully issued line adds nothing, but its item keeps its place among the order's items, before the paint, when a
// minimum adds to it.
TEST_F(OrderGenerator, AFullyIssuedLineKeepsItsItemsPlaceForItsMinimum)
{
    Require(Steel, 4'000, 4'000);
    Require(Paint, 3'000);
    Execute("insert into edge set VocabularyId=%d, StockId=%d, MinState=5 on duplicate key update MinState=5", Steel,
            StockOf(TStockType::SUR));
    std::vector<std::pair<TId, TQuantity>> needs;
    for (const ItemQuantity& need : NetPurchaseNeeds(LoadPurchaseFacts({Order}, true)))
        needs.emplace_back(need.VocabularyId, need.Count);
    EXPECT_EQ(needs, (std::vector<std::pair<TId, TQuantity>>{{Steel, 5'000}, {Paint, 3'000}}));
}

TEST_F(OrderGenerator, ALineTakesItsMainSuppliersTermsOrTheBaseUnitAndCurrency)
{
    const TId gamma = AddAgent("GAMMA");
    const TId euro = AddValut("EUR");
    Execute("update agent set ValutId=%d where Id=%d", euro, Beta);
    OrThrow(SaveExPrice({.AgentId = gamma,
                         .VocabularyId = Steel,
                         .UnitId = UnitId("szt"),
                         .Price = 20'000,
                         .MinValue = 1'000,
                         .DivValue = 1'000}));
    OrThrow(SaveExPrice({.AgentId = Beta,
                         .VocabularyId = Steel,
                         .UnitId = UnitId("kg"),
                         .Price = 500'000,
                         .MinValue = 1'000,
                         .DivValue = 1'000,
                         .IsMainSupplier = true}));

    const PurchaseList lines = PurchaseLinesFor({{Steel, 23'000}, {Paint, 3'000}});
    ASSERT_EQ(lines.size(), 2u);
    const PurchaseLine& steel = lines[0];
    EXPECT_EQ(steel.Code, "00-01-01-STAL");
    EXPECT_EQ(steel.AgentId, Beta);
    EXPECT_EQ(steel.AgentCode, "BETA");
    EXPECT_EQ(steel.ValutCode, "EUR");
    EXPECT_EQ(steel.UnitCode, "kg");
    EXPECT_EQ(steel.BaseUnitCode, "szt");
    EXPECT_EQ(steel.Nominator, 12);
    EXPECT_EQ(steel.Price, 500'000);
    EXPECT_TRUE(steel.UseKwant);
    // 23 pieces are 1,917 boxes, ordered as 2.
    EXPECT_EQ(ComputeOrderQuantity(steel), 2'000);

    const PurchaseLine& paint = lines[1];
    EXPECT_EQ(paint.AgentId, 0);
    EXPECT_EQ(paint.UnitId, paint.BaseUnitId);
    EXPECT_EQ(paint.UnitCode, "szt");
    EXPECT_EQ(paint.ValutCode, "PLN");
    EXPECT_EQ(paint.Price, 0);
    EXPECT_EQ(paint.MinValue, 1);
    EXPECT_EQ(paint.DivValue, 1);
    EXPECT_EQ(CountSuppliersOfItems({Steel, Paint}).value(Steel), 2);
}

TEST_F(OrderGenerator, WritesAnOrderForEachSupplierNumberedInTheYearAndAnnouncesEach)
{
    const TId buyer = AddRecipient("zaopatrzeniowiec", TMessageKind::SupplierOrder);
    const TId gamma = AddAgent("GAMMA");
    SetStateValue(StateKeys::ExOrderNumber, 7);
    const auto written = InsertGeneratedOrders(
        {{.AgentId = Beta, .ValutId = 1, .Lines = {{Steel, 2'000, 500'000, UnitId("kg")}, {Paint, 3'000, 0, 1}}},
         {.AgentId = gamma, .ValutId = 1, .Lines = {{Steel, 23'000, 20'000, UnitId("szt")}}}},
        "GEN");
    ASSERT_TRUE(Succeeded(written));
    ASSERT_EQ(written->size(), 2u);
    EXPECT_EQ((*written)[0].Number, 250'007);
    EXPECT_EQ((*written)[1].Number, 250'008);
    EXPECT_EQ(Rows("select Number,Code,AgentId,SendDate,AcceptDate from exordercard order by Id"),
              (QStringList{QString("250007|GEN|%1|0|0").arg(Beta), QString("250008|GEN|%1|0|0").arg(gamma)}));
    EXPECT_EQ(Rows("select VocabularyId,Count,Done,Price from exorderrequest where OrderId=%d order by VocabularyId",
                   (*written)[0].Id),
              (QStringList{QString("%1|2000|0|500000").arg(Steel), QString("%1|3000|0|0").arg(Paint)}));
    EXPECT_EQ(Rows("select Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d and M.Kind=2"
                   " order by M.Id",
                   buyer),
              (QStringList{QString::number((*written)[0].Id), QString::number((*written)[1].Id)}));

    // A supplier or an item deleted meanwhile stops all of it.
    EXPECT_EQ(RefusalOf(InsertGeneratedOrders({{.AgentId = Beta, .Lines = {{Steel, 1'000, 1, 1}}},
                                               {.AgentId = 999, .Lines = {{Steel, 1'000, 1, 1}}}},
                                              "GEN")),
              "Kontrahent został skasowany");
    EXPECT_EQ(RefusalOf(InsertGeneratedOrders({{.AgentId = Beta, .Lines = {{Steel, 1'000, 1, 1}, {999, 1'000, 1, 1}}}},
                                              "GEN")),
              "Index składnika został skasowany");
    EXPECT_EQ(SelectValue("select count(*) from exordercard"), 2);
    EXPECT_EQ(GetStateValue(StateKeys::ExOrderNumber), 9);
}

} // namespace
