#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/production/total_generator.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

namespace {

using Texts = QStringList;

// RAMA's card for 10 (STAL 12.5 kg, SRUBA 40), 20 kg of steel at 4.20 and 60 screws at 0.15 in stock, and
// ZP-2600001-A for 25 frames.
class TotalGenerator : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetSystemDate(ToDay(2026, 3, 10));
        Card = AddFrameCard();
        const TId sur = StockOf(TStockType::SUR);
        Receive(sur, Card.Steel, 20'000, 42'000);
        Receive(sur, Card.Screw, 60'000, 1'500);
        Running = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    // Ticks the lines of the production orders and customer orders, as the window does.
    GeneratorNeeds Fill(const TDatabaseIdArray& commisions, const TDatabaseIdArray& orders = {})
    {
        Objects = LoadGeneratorObjects(Options);
        for (TDestRecord& line : Objects.Lines) {
            const TGroupRecord& object = Objects.Objects[line.Object];
            const TDatabaseIdArray& ticked = object.Kind == TGeneratorObjectKind::Commision ? commisions : orders;
            line.Selected =
                object.Kind != TGeneratorObjectKind::Stock && std::ranges::find(ticked, object.Id) != ticked.end();
        }
        return OrThrow(ComputeGeneratorNeeds(Objects, Options, {}));
    }

    struct Partners {
        TId Huta = 0;
        TId Srubex = 0;
        TId Customer = 0; // an order for 30 frames
    };

    Partners AddSuppliersAndCustomer()
    {
        const Partners partners{AddAgent("HUTA", "Huta Stali"), AddAgent("SRUBEX", "Śrubex"),
                                AddOrder(AddAgent("ODBIORCA"), {{.ItemId = Card.Frame, .Count = 30'000}})};
        Execute("insert into exprice set VocabularyId=%d, AgentId=%d, UnitId=%d, Price=41000, MinValue=0, DivValue=1",
                Card.Steel, partners.Huta, UnitId("kg"));
        Execute("insert into exprice set VocabularyId=%d, AgentId=%d, UnitId=%d, Price=1400, MinValue=0, DivValue=1",
                Card.Screw, partners.Srubex, UnitId("szt"));
        return partners;
    }

    FrameCard Card;
    TId Running = 0;
    GeneratorOptions Options;
    GeneratorObjects Objects;
};

struct Shown {
    TId Item;
    TId Agent;
    TQuantity Count;
    TMoney Value;

    bool operator==(const Shown&) const = default;
};

std::vector<Shown> ShownLines(const TWorkList& proposals)
{
    std::vector<Shown> shown;
    for (const TWorkData& line : proposals) {
        if (line.Requirement > 0)
            shown.push_back({line.ItemId, line.AgentId, line.OrderCount, MulDiv(line.Price, line.OrderCount, 1'000)});
    }
    return shown;
}

struct ShownNeed {
    TGeneratorObjectKind Kind;
    TId ObjectId;
    TId ItemId;
    TQuantity Count;

    bool operator==(const ShownNeed&) const = default;
};

// The lines the objects list shows: those with something still to acquire.
std::vector<ShownNeed> ShownNeeds(const GeneratorObjects& objects)
{
    std::vector<ShownNeed> shown;
    for (const TDestRecord& line : objects.Lines) {
        const TGroupRecord& object = objects.Objects[line.Object];
        if (line.Count > 0)
            shown.push_back({object.Kind, object.Id, line.ItemId, line.Count});
    }
    return shown;
}

void Reserve(TId itemId, TQuantity count, const Sql& demandAndSource)
{
    Execute("insert into reservationwait set VocabularyId=%d, Count=%d, %s", itemId, count, demandAndSource);
}

// Customer orders less what is reserved for them, the running order's card less what is reserved for it, and the
// warehouses' lacks below their minimums, less the supply still coming.
TEST_F(TotalGenerator, TheObjectsShowWhatIsStillShort)
{
    using enum TGeneratorObjectKind;
    const TId sur = StockOf(TStockType::SUR);
    const TId wyg = StockOf(TStockType::WYG);
    const TId customer = AddAgent("ODBIORCA");
    const TId partly = AddOrder(customer, {{.ItemId = Card.Frame, .Count = 30'000}});
    const TId covered = AddOrder(customer, {{.ItemId = Card.Frame, .Count = 4'000}});
    // 14 of the running order's 25 frames are promised, so 11 are still to come.
    Reserve(Card.Frame, 10'000, Sql("OrderId=%d, ExCommisionId=%d", partly, Running));
    Reserve(Card.Frame, 4'000, Sql("OrderId=%d, ExCommisionId=%d", covered, Running));
    // 70 screws promised out of 60 in stock: the warehouse lacks 10, though it keeps no minimum of them.
    Reserve(Card.Screw, 70'000, Sql("CommisionId=%d, ExStockId=%d", Running, sur));
    Execute("update edge set MinState=25 where StockId=%d and VocabularyId=%d", sur, Card.Steel);
    Execute("insert into edge set StockId=%d, VocabularyId=%d, MinState=30", wyg, Card.Frame);
    AddExOrder(AddAgent("HUTA"), {{.ItemId = Card.Steel, .Count = 2'000}});

    const struct {
        const char* Name;
        GeneratorOptions Options;
        std::vector<ShownNeed> Expected;
    } cases[] = {
        {"as the window opens",
         {},
         {{CustomerOrder, partly, Card.Frame, 20'000},
          {Commision, Running, Card.Steel, 31'250},
          {Commision, Running, Card.Screw, 30'000},
          {Stock, sur, Card.Steel, 3'000},
          {Stock, sur, Card.Screw, 10'000},
          {Stock, wyg, Card.Frame, 19'000}}},
        {"stock reserved for others counts as on hand",
         {.SubtractReservations = false},
         {{CustomerOrder, partly, Card.Frame, 20'000},
          {Commision, Running, Card.Steel, 31'250},
          {Commision, Running, Card.Screw, 30'000},
          {Stock, sur, Card.Steel, 3'000},
          {Stock, wyg, Card.Frame, 19'000}}},
        {"nothing comes from production or supplier orders",
         {.FromCommisions = false, .FromExOrders = false},
         {{CustomerOrder, partly, Card.Frame, 20'000},
          {Commision, Running, Card.Steel, 31'250},
          {Commision, Running, Card.Screw, 30'000},
          {Stock, sur, Card.Steel, 5'000},
          {Stock, sur, Card.Screw, 10'000},
          {Stock, wyg, Card.Frame, 30'000}}},
    };
    for (const auto& [name, options, expected] : cases)
        EXPECT_EQ(ShownNeeds(LoadGeneratorObjects(options)), expected) << name;
}

// A warehouse that keeps no minimum of an item lacks it where its stock sums below zero, and not where a delivery
// alone stands below zero.
TEST_F(TotalGenerator, AWarehouseWhoseStockSumsBelowZeroLacksIt)
{
    using enum TGeneratorObjectKind;
    const TId sur = StockOf(TStockType::SUR);
    // 20 kg of steel and 60 screws are held, and a delivery of each stands 25 below zero: -5 kg, and 35 screws. The
    // ledger books no such delivery, so they are put in by hand and taken out again, as the ledger's checks follow.
    Execute("insert into content set StockId=%d, VocabularyId=%d, Count=-25000", sur, Card.Steel);
    Execute("insert into content set StockId=%d, VocabularyId=%d, Count=-25000", sur, Card.Screw);
    std::vector<ShownNeed> stocks;
    std::ranges::copy_if(ShownNeeds(LoadGeneratorObjects({})), std::back_inserter(stocks),
                         [](const ShownNeed& need) { return need.Kind == Stock; });
    Execute("delete from content where Count<0");
    EXPECT_EQ(stocks, (std::vector<ShownNeed>{{Stock, sur, Card.Steel, 5'000}}));
}

TEST_F(TotalGenerator, AProductionOrderIsNamedWithWhatRemainsOfIt)
{
    const TId large = AddCommision({.ProductId = Card.Frame, .Count = 12'345'500});
    const GeneratorObjects objects = LoadGeneratorObjects({});
    const auto object = std::ranges::find(objects.Objects, large, &TGroupRecord::Id);
    ASSERT_NE(object, objects.Objects.end());
    EXPECT_EQ(object->Name, "Rama stalowa pozostało: 12345,5 / 12345,5");
}

// The objects are the open orders with what their lines still need, summed by item, less what is reserved for them:
// fully issued lines, labour, own services and closed orders are left out.
TEST_F(TotalGenerator, TheObjectsAreTheOpenOrdersWithWhatTheirLinesStillNeed)
{
    const TId service = AddItem({.Kind = TIndexKind::OwnService, .Code = "MONTAZ"});
    // A retail customer, whose issued quantities are typed rather than booked.
    const TId customer = AddAgent("ODBIORCA", "Sklep detaliczny");
    Execute("update agent set H=1 where Id=%d", customer);
    const TId order = AddOrder(customer, {{.ItemId = Card.Frame, .Count = 30'000},
                                          {.ItemId = Card.Screw, .Count = 10'000},
                                          {.ItemId = Card.Steel, .Count = 5'000},
                                          {.ItemId = service, .Count = 2'000}});
    Execute("update ordercard set DoneDate=%d where Id=%d", ToDay(2026, 4, 30), order);
    Execute("update orderrequest set Done=4000, DoneDate=%d where OrderId=%d and VocabularyId=%d", ToDay(2026, 4, 15),
            order, Card.Screw);
    Execute("update orderrequest set Done=Count where OrderId=%d and VocabularyId=%d", order, Card.Steel);
    const TId closedOrder = AddOrder(customer, {{.ItemId = Card.Frame, .Count = 1'000}});
    Execute("update ordercard set Closed=1 where Id=%d", closedOrder);
    Execute("insert into reservationwait set OrderId=%d, ExStockId=%d, VocabularyId=%d, Count=7000", order,
            StockOf(TStockType::WYG), Card.Frame);

    // The running order's card asks 31.25 kg of steel and 100 screws; 1.25 kg are issued, a second line asks 5 screws
    // more, and 20 screws are reserved for it.
    Execute("update commisionrequest set Done=1250 where CommisionId=%d and VocabularyId=%d", Running, Card.Steel);
    Execute("insert into commisionrequest set CommisionId=%d, VocabularyId=%d, Count=5000", Running, Card.Screw);
    Execute("insert into reservationwait set CommisionId=%d, ExStockId=%d, VocabularyId=%d, Count=20000", Running,
            StockOf(TStockType::SUR), Card.Screw);
    AddCommision({.ProductId = Card.Frame, .Count = 5'000, .CloseDate = ToDay(2026, 3, 9)});

    const GeneratorObjects objects = LoadGeneratorObjects(Options);
    QStringList shown;
    for (const TGroupRecord& object : objects.Objects)
        shown << QString("%1 %2 %3 %4 %5")
                     .arg(int(object.Kind))
                     .arg(object.Id)
                     .arg(object.Name)
                     .arg(object.Date)
                     .arg(object.Retail);
    for (const TDestRecord& line : objects.Lines)
        shown << QString("%1: %2 %3 %4 %5")
                     .arg(objects.Objects[line.Object].Id)
                     .arg(line.Name)
                     .arg(line.UnitCode)
                     .arg(line.Count)
                     .arg(line.Date);
    // The screws reserved in the raw materials' warehouse bring it in, with the 40 it holds beyond them.
    const TId rawMaterials = StockOf(TStockType::SUR);
    EXPECT_EQ(shown,
              (Texts{QString("0 %1 Sklep detaliczny %2 1").arg(order).arg(ToDay(2026, 4, 30)),
                     QString("1 %1 Rama stalowa pozostało: 25 / 25 0 0").arg(Running),
                     QString("2 %1 Surowców 0 1").arg(rawMaterials), QString("%1: Rama stalowa szt 23000 0").arg(order),
                     QString("%1: Śruba M8 szt 6000 %2").arg(order).arg(ToDay(2026, 4, 15)),
                     QString("%1: Stal S235 kg 30000 0").arg(Running), QString("%1: Śruba M8 szt 85000 0").arg(Running),
                     QString("%1: Śruba M8 szt -40000 0").arg(rawMaterials)}));
}

TEST_F(TotalGenerator, TheOrdersCardLessStockIsBought)
{
    const QStringList before = DatabaseFingerprint();
    const GeneratorNeeds needs = Fill({Running});
    // 25 × 12.5 / 10 = 31.25 kg less 20 in stock; 100 screws less 60.
    EXPECT_EQ(ShownLines(needs.Proposals),
              (std::vector<Shown>{{Card.Steel, 0, 11'250, 472'500}, {Card.Screw, 0, 40'000, 60'000}}));
    EXPECT_EQ(DatabaseFingerprint(), before);
}

TEST_F(TotalGenerator, ACustomerOrderIsMadeBoughtAndReservedInOneStep)
{
    const auto [huta, srubex, customer] = AddSuppliersAndCustomer();

    const GeneratorNeeds needs = Fill({Running}, {customer});
    // The running order gives 25 frames, 5 are to be made; their card adds 6.25 kg and 20 screws to the running
    // order's 31.25 kg and 100 screws, less what is in stock.
    EXPECT_EQ(ShownLines(needs.Proposals), (std::vector<Shown>{{Card.Frame, ProducedSupplier, 5'000, 0},
                                                               {Card.Steel, huta, 17'500, 717'500},
                                                               {Card.Screw, srubex, 60'000, 84'000}}));

    const GeneratorRegistered written = OrThrow(RegisterGeneratorProposals(
        needs.Proposals, {.CommCodeId = CommCodeOf(TCommType::Product), .CommisionCode = "GEN", .ExOrderCode = "GEN"}));
    ASSERT_EQ(written.Commisions.size(), 1);
    const TId made = written.Commisions[0];
    EXPECT_EQ(Rows("select Number,Code,VocabularyId,Count from commision where Id=%d", made),
              (Texts{QString("2600002|GEN|%1|5000").arg(Card.Frame)}));
    EXPECT_EQ(
        Rows("select VocabularyId,Count from commisionrequest where CommisionId=%d and (Pmr&3)=0 order by VocabularyId",
             made),
        (Texts{QString("%1|6250").arg(Card.Steel), QString("%1|20000").arg(Card.Screw)}));
    // One order for each supplier, the higher id first.
    EXPECT_EQ(Rows("select C.AgentId,C.Code,R.VocabularyId,R.Count,R.Price from exordercard C join exorderrequest R"
                   " on R.OrderId=C.Id order by C.Id"),
              (Texts{QString("%1|GEN|%2|60000|1400").arg(srubex).arg(Card.Screw),
                     QString("%1|GEN|%2|17500|41000").arg(huta).arg(Card.Steel)}));
    const TId steelOrder = written.ExOrders[1];
    const TId screwOrder = written.ExOrders[0];
    const TId sur = StockOf(TStockType::SUR);
    // Who waits for what: the customer for both orders of frames; the orders' cards for stock, then for the new
    // supplier orders.
    EXPECT_EQ(
        Rows("select OrderId,CommisionId,ExOrderId,ExCommisionId,ExStockId,VocabularyId,Count from reservationwait"
             " order by Id"),
        (Texts{QString("%1|0|0|%2|0|%3|25000").arg(customer).arg(Running).arg(Card.Frame),
               QString("%1|0|0|%2|0|%3|5000").arg(customer).arg(made).arg(Card.Frame),
               QString("0|%1|0|0|%2|%3|20000").arg(Running).arg(sur).arg(Card.Steel),
               QString("0|%1|%2|0|0|%3|11250").arg(Running).arg(steelOrder).arg(Card.Steel),
               QString("0|%1|%2|0|0|%3|6250").arg(made).arg(steelOrder).arg(Card.Steel),
               QString("0|%1|0|0|%2|%3|60000").arg(Running).arg(sur).arg(Card.Screw),
               QString("0|%1|%2|0|0|%3|40000").arg(Running).arg(screwOrder).arg(Card.Screw),
               QString("0|%1|%2|0|0|%3|20000").arg(made).arg(screwOrder).arg(Card.Screw)}));
    // Everything is now served.
    EXPECT_EQ(ShownLines(Fill({Running, made}, {customer}).Proposals), std::vector<Shown>{});
}

TEST_F(TotalGenerator, FailingAtAnyStatementWritesNothing)
{
    const TId customer = AddSuppliersAndCustomer().Customer;
    const GeneratorNeeds needs = Fill({Running}, {customer});
    const GeneratorRegistration footer{.CommCodeId = CommCodeOf(TCommType::Product)};
    ExpectAllOrNothing([&] { return RegisterGeneratorProposals(needs.Proposals, footer).has_value(); });
}

TEST_F(TotalGenerator, FailingAtAnyStatementAfterTheCheckWritesNothing)
{
    const TId customer = AddSuppliersAndCustomer().Customer;
    const GeneratorNeeds needs = Fill({Running}, {customer});
    const GeneratorRegistration footer{.CommCodeId = CommCodeOf(TCommType::Product)};
    ExpectAllOrNothing([&] {
        return RegisterGeneratorNeeds(Objects, Options, {needs.Selection, needs.Proposals}, footer).has_value();
    });
}

TEST_F(TotalGenerator, WhatChangedSinceTheFillIsNotRegistered)
{
    const TId customer = AddSuppliersAndCustomer().Customer;
    GeneratorNeeds shown = Fill({Running});
    const GeneratorRegistration footer{.CommCodeId = CommCodeOf(TCommType::Product), .ExOrderCode = "GEN"};
    // Another object ticked after the fill.
    GeneratorObjects ticked = Objects;
    for (TDestRecord& line : ticked.Lines)
        line.Selected = line.Selected || (ticked.Objects[line.Object].Id == customer &&
                                          ticked.Objects[line.Object].Kind == TGeneratorObjectKind::CustomerOrder);
    EXPECT_EQ(RegisterGeneratorNeeds(ticked, Options, {shown.Selection, shown.Proposals}, footer),
              Refuse(InputChangedText));
    // Another workstation took some steel meanwhile.
    Issue(StockOf(TStockType::SUR), Card.Steel, 1'000);
    EXPECT_EQ(RegisterGeneratorNeeds(Objects, Options, {shown.Selection, shown.Proposals}, footer),
              Refuse(SuppliersChangedText));
    EXPECT_EQ(Rows("select count(*) from exordercard"), Texts{"0"});

    // Steel comes in packages of 5 kg: 12.25 are shown as 15. The user types a price and sets the terms aside, and
    // that is what is ordered, though the registration computes the needs again.
    Execute("update exprice set DivValue=5000 where VocabularyId=%d", Card.Steel);
    shown = Fill({Running});
    TWorkData& steel = *std::ranges::find(shown.Proposals, Card.Steel, &TWorkData::ItemId);
    ASSERT_EQ(steel.OrderCount, 15'000);
    steel.OrderCount = 12'250;
    steel.Price = 39'900;
    steel.UseKwant = false;
    OrThrow(RegisterGeneratorNeeds(Objects, Options, {shown.Selection, shown.Proposals}, footer));
    EXPECT_EQ(Rows("select VocabularyId,Count,Price from exorderrequest order by VocabularyId"),
              (Texts{QString("%1|12250|39900").arg(Card.Steel), QString("%1|40000|1400").arg(Card.Screw)}));
}

TEST_F(TotalGenerator, ARefusedRegistrationWritesNothing)
{
    GeneratorNeeds needs = Fill({Running});
    const TId huta = AddAgent("HUTA");
    for (TWorkData& line : needs.Proposals)
        line.AgentId = huta;
    const QStringList before = DatabaseFingerprint();
    // The supplier order is written first; then the key of new orders turns out deleted, and nothing stays.
    needs.Proposals.push_back({.Serial = -9, .ItemId = Card.Frame, .OrderCount = 1'000, .Kind = TIndexKind::Product});
    EXPECT_EQ(RegisterGeneratorProposals(needs.Proposals, {.CommCodeId = 999'999, .ExOrderCode = "GEN"}),
              Refuse("Kod zlecenia został skasowany"));
    EXPECT_EQ(DatabaseFingerprint(), before);
}

} // namespace
