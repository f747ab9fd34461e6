#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/orders/order_quantity.h"
#include "data/orders/supplier_order_lines.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"

namespace {

constexpr SupplierQuantityTerms MinTenPackFive{.MinValue = 10'000, .DivValue = 5'000};
constexpr Recount BoxOfTwelve{.Nominator = 12, .Denominator = 1};

TEST(OrderQuantity, MeetsTheLeastOrderAndWholePackagesUnlessSetAside)
{
    struct Case {
        TQuantity Count;
        SupplierQuantityTerms Terms;
        bool Ignore;
        bool Meets;
        TQuantity Fitted;
    };
    const Case cases[] = {
        {12'000, MinTenPackFive, false, false, 15'000},
        {15'000, MinTenPackFive, false, true, 15'000},
        {3'000, MinTenPackFive, false, false, 10'000},
        {22'000, MinTenPackFive, false, false, 25'000},
        {12'000, MinTenPackFive, true, true, 15'000},
        {0, MinTenPackFive, true, false, 10'000},
        // Without terms any positive thousandth will do.
        {1, {}, false, true, 1},
        // A package of 0 on a row made by hand asks for none, and divides nothing by zero.
        {7'500, {.MinValue = 0, .DivValue = 0}, false, true, 7'500},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(QuantityMeetsTerms(row.Count, row.Terms, row.Ignore), row.Meets) << row.Count;
        EXPECT_EQ(FitQuantityToTerms(row.Count, row.Terms), row.Fitted) << row.Count;
    }
}

TEST(OrderQuantity, ConvertsBetweenTheLineAndTheBaseUnitRoundingHalfAwayFromZero)
{
    EXPECT_EQ(LineToBase(2'000, BoxOfTwelve), 24'000);
    EXPECT_EQ(BaseToLine(24'000, BoxOfTwelve), 2'000);
    EXPECT_EQ(BaseToLine(30'000, BoxOfTwelve), 2'500);
    // One piece is 0,0833 of a box; 1 of 8 base thousandths is half of one: it goes up.
    EXPECT_EQ(BaseToLine(1'000, BoxOfTwelve), 83);
    EXPECT_EQ(BaseToLine(4, {.Nominator = 8, .Denominator = 1}), 1);
    // A conversion row left empty counts as 1 : 1.
    EXPECT_EQ(LineToBase(5'000, {.Nominator = 0, .Denominator = 0}), 5'000);
}

TEST(OrderQuantity, OrdersANeedInPurchaseUnitsRaisedToTheTerms)
{
    // 30 pieces in boxes of 12, at least 5 boxes in pairs: 2,5 boxes needed, 6 ordered; set aside, 2,5.
    const SupplierQuantityTerms terms{.MinValue = 5'000, .DivValue = 2'000};
    EXPECT_EQ(OrderedQuantity(30'000, BoxOfTwelve, terms, false), 6'000);
    EXPECT_EQ(OrderedQuantity(30'000, BoxOfTwelve, terms, true), 2'500);
    EXPECT_EQ(OrderedQuantity(22'000, {}, MinTenPackFive, false), 25'000);
}

TEST(OrderQuantity, ReservationsClaimOnlyWhatIsNotYetReceived)
{
    EXPECT_EQ(ReservableOnLine(100'000, 30'000, {}), 70'000);
    EXPECT_EQ(ReservableOnLine(20'000, 25'000, {}), 0);
    EXPECT_EQ(ReservableOnLine(2'000, 0, BoxOfTwelve), 24'000);
    EXPECT_EQ(ReservableOnLine(3'000, 1'000, BoxOfTwelve), 24'000);
}

class SupplierOrderLines : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Supplier = AddAgent("BETA");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A"});
        Customer = AddOrder(AddAgent("ALFA"), {{.ItemId = Goods, .Count = 100'000}});
    }

    // Reservations against the order for the customer's order, by priority.
    void Reserve(TId exOrderId, const std::vector<std::pair<int, TQuantity>>& shares) const
    {
        for (const auto& [priority, count] : shares)
            AddReservation({.Priority = priority,
                            .OrderId = Customer,
                            .ExOrderId = exOrderId,
                            .VocabularyId = Goods,
                            .Count = count});
    }

    static QStringList Reserved() { return Rows("select Priority,Count from reservationwait order by Priority desc"); }

    TId Supplier = 0;
    TId Goods = 0;
    TId Customer = 0;
};

// A lowered line keeps its reservations, the highest priority first, only as far as what is still to be received
// reaches, counted in base units by the line's own unit; a raised one leaves them alone.
TEST_F(SupplierOrderLines, ALoweredLineCutsItsReservationsToWhatIsStillToBeReceived)
{
    const TId box = UnitId("kg");
    Execute("insert into recount set VocabularyId=%d, UnitId=%d, Nominator=12, Denominator=1", Goods, box);
    struct Story {
        const char* Name;
        TestOrderLine Line;
        TQuantity Done;
        TQuantity NewCount;
        QStringList Kept;
    };
    const Story stories[] = {
        {"lowered from 100 to 60", {.ItemId = Goods, .Count = 100'000}, 0, 60'000, {"3|40000", "2|20000"}},
        {"of which 30 received", {.ItemId = Goods, .Count = 100'000}, 30'000, 60'000, {"3|30000"}},
        {"raised", {.ItemId = Goods, .Count = 100'000}, 0, 120'000, {"3|40000", "2|40000", "1|20000"}},
        {"in boxes of 12, to 2 boxes", {.ItemId = Goods, .Count = 10'000, .UnitId = box}, 0, 2'000, {"3|24000"}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.Name);
        Execute("delete from reservationwait");
        Execute("delete from exorderrequest");
        const TId id = AddExOrder(Supplier, {story.Line});
        Execute("update exorderrequest set Done=%d", story.Done);
        Reserve(id, {{3, 40'000}, {2, 40'000}, {1, 20'000}});
        const Recount unit = story.Line.UnitId != 0 ? Recount{12, 1} : Recount{};
        EXPECT_TRUE(Succeeded(UpdateExOrderLine(
            {.OrderId = id, .ItemId = Goods, .UnitId = story.Line.UnitId, .Count = story.NewCount, .Price = 73'500},
            unit)));
        EXPECT_EQ(Reserved(), story.Kept);
        EXPECT_EQ(Rows("select Count,Price from exorderrequest"), QStringList{QString("%1|73500").arg(story.NewCount)});
    }

    // Below what was received the line is refused, and it and its reservations stay.
    Execute("update exorderrequest set Done=70000");
    const TId id = SelectValue("select OrderId from exorderrequest");
    const QStringList reserved = Reserved();
    EXPECT_EQ(RefusalOf(UpdateExOrderLine({.OrderId = id, .ItemId = Goods, .Count = 60'000, .Price = 73'500}, {})),
              "Została już zrealizowana większa ilość");
    EXPECT_EQ(Reserved(), reserved);
    EXPECT_EQ(Rows("select Count,Done from exorderrequest"), QStringList{"2000|70000"});
}

TEST_F(SupplierOrderLines, AWriteIsRefusedWhenTheOrderOrTheLineIsGoneOrTheItemIsThere)
{
    const TId id = AddExOrder(Supplier, {{.ItemId = Goods, .Count = 5'000}});
    const TId other = AddItem();
    EXPECT_EQ(RefusalOf(InsertExOrderLine({.OrderId = id, .ItemId = Goods, .Count = 1'000})),
              "Taki składnik już istnieje");
    EXPECT_EQ(RefusalOf(UpdateExOrderLine({.OrderId = id, .ItemId = other, .Count = 1'000}, {})),
              "Ten składnik zostal skasowany");
    Execute("delete from exordercard");
    for (const Result<>& refused : {InsertExOrderLine({.OrderId = id, .ItemId = other, .Count = 1'000}),
                                    UpdateExOrderLine({.OrderId = id, .ItemId = Goods, .Count = 1'000}, {})})
        EXPECT_EQ(RefusalOf(refused), OrderDeletedText);
    EXPECT_EQ(Rows("select VocabularyId,Count from exorderrequest"), QStringList{QString("%1|5000").arg(Goods)});
}

// Of a mixed choice the lines of which nothing has been received go, with their reservations against this order.
TEST_F(SupplierOrderLines, OnlyLinesWithNothingReceivedAreDeleted)
{
    const TId received = AddItem();
    const TId id = AddExOrder(Supplier, {{.ItemId = Goods, .Count = 5'000}, {.ItemId = received, .Count = 5'000}});
    const TId second = AddExOrder(Supplier, {{.ItemId = Goods, .Count = 5'000}});
    Execute("update exorderrequest set Done=1 where VocabularyId=%d", received);
    Reserve(id, {{3, 2'000}});
    Reserve(second, {{2, 1'000}});
    EXPECT_TRUE(Succeeded(DeleteExOrderLines(id, {Goods, received})));
    EXPECT_EQ(Rows("select OrderId,VocabularyId from exorderrequest order by OrderId"),
              (QStringList{QString("%1|%2").arg(id).arg(received), QString("%1|%2").arg(second).arg(Goods)}));
    EXPECT_EQ(Reserved(), QStringList{"2|1000"});
}

// An item's own rate of 0 % leaves the gross as the net; only an item without a rate is grossed up at the highest.
// What reservations claim is shown in the line's unit.
TEST_F(SupplierOrderLines, TheLinesCarryTheirItemsOwnRateAndTheirReservationsInTheirUnit)
{
    const TId zero = AddItem({.Kind = TIndexKind::Goods, .Code = "B", .VatId = VatId("0%")});
    const TId bare = AddItem({.Kind = TIndexKind::Goods, .Code = "C"});
    Execute("delete from catalogue where VocabularyId=%d", bare);
    Execute("update catalogue set VatId=%d where VocabularyId=%d", VatId("8%"), Goods);
    const TId box = UnitId("kg");
    Execute("insert into recount set VocabularyId=%d, UnitId=%d, Nominator=12, Denominator=1", Goods, box);
    const TId id = AddExOrder(Supplier, {{.ItemId = Goods, .Count = 3'000, .UnitId = box},
                                         {.ItemId = zero, .Count = 1'000},
                                         {.ItemId = bare, .Count = 1'000}});
    Reserve(id, {{3, 24'000}});
    Execute("insert into sign set VocabularyId=%d, AgentId=%d, Sign='BX-1'", Goods, Supplier);
    QStringList shown;
    for (const TExOrderContainData& line : LoadExOrderLineRows(id))
        shown << QString("%1 %2 %3 %4 %5")
                     .arg(line.Item.UnitCode)
                     .arg(line.VatPercent)
                     .arg(line.Reserved)
                     .arg(line.Factors.Nominator)
                     .arg(line.Sign);
    EXPECT_EQ(shown, (QStringList{"kg 80 2000 12 BX-1", "szt 0 0 1 ", "szt 230 0 1 "}));
}

} // namespace
