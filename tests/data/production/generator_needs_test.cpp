#include "data/production/generator_needs.h"

#include <gtest/gtest.h>

namespace {

using enum TIndexKind;
using enum TWaitKind;

constexpr TSupplyKind InStock = TSupplyKind::Stock;
constexpr TSupplyKind Made = TSupplyKind::Commision;
constexpr TSupplyKind Ordered = TSupplyKind::ExOrder;

constexpr TId Frame = 10;   // a product
constexpr TId Body = 20;    // a semi-product on the frame's card
constexpr TId Steel = 30;   // a material on the body's card and on the frame's
constexpr TId Screw = 40;   // a material on the frame's card
constexpr TId Order = 501;  // a customer order
constexpr TId Shop = 502;   // a retail customer's order
constexpr TId Store = 7;    // a warehouse
constexpr TId Running = 90; // a production order in progress
constexpr TId Coming = 80;  // a supplier order

GeneratorObjects Demands(std::vector<std::pair<TGroupRecord, std::vector<std::pair<TId, TQuantity>>>> objects)
{
    GeneratorObjects list;
    for (auto& [object, lines] : objects) {
        list.Objects.push_back(object);
        for (const auto& [item, count] : lines)
            list.Lines.push_back(
                {.ItemId = item, .Object = int(list.Objects.size()) - 1, .Count = count, .Selected = true});
    }
    return list;
}

TGroupRecord Customer(TId id, bool retail = false)
{
    return {.Id = id, .Kind = TGeneratorObjectKind::CustomerOrder, .Retail = retail};
}

TGroupRecord Warehouse(TId id)
{
    return {.Id = id, .Kind = TGeneratorObjectKind::Stock, .Retail = true};
}

struct Netted {
    TId Item;
    TQuantity Requirement;
    TWaitList Demands;
    TWaitList Allocations;

    bool operator==(const Netted&) const = default;
};

std::vector<Netted> Net(const GeneratorObjects& objects, TAvailableList supply, const GeneratorCards& cards = {})
{
    const GeneratorSelection selection = BuildGeneratorSelection(objects);
    const Result<TDatabaseIdArray> order = ExplosionOrder(selection, cards, true);
    EXPECT_TRUE(order.has_value());
    std::vector<Netted> netted;
    for (const TWorkData& line : NetGeneratorNeeds(selection, order.value_or(TDatabaseIdArray{}), supply, cards, true))
        netted.push_back({line.ItemId, line.Requirement, line.Demands, line.Allocations});
    return netted;
}

// Each story nets one selection against stock and incoming supply; figures in thousandths.
struct NettingStory {
    const char* Name;
    GeneratorObjects Objects;
    TAvailableList Supply;
    GeneratorCards Cards;
    std::vector<Netted> Expected;
};

TEST(GeneratorNetting, Stories)
{
    const std::vector<NettingStory> stories{
        {"stock below its minimum after serving an order is replenished",
         Demands({{Customer(Order), {{Steel, 5'000}}}}),
         {{.SourceId = Store, .ItemId = Steel, .Available = 10'000, .Deficit = -2'000, .Kind = InStock}},
         {},
         {{Steel, 3'000, {{Order, 5'000, CustomerOrder}}, {{Store, 5'000, FromStock}}}}},
        {"a retail order is served by incoming supply, never from stock",
         Demands({{Customer(Shop, true), {{Steel, 5'000}}}}),
         {{.SourceId = Store, .ItemId = Steel, .Available = 10'000, .Deficit = -10'000, .Kind = InStock},
          {.SourceId = Running, .ItemId = Steel, .Available = 2'000, .Kind = Made}},
         {},
         {{Steel,
           3'000,
           {{Shop, 5'000, CustomerOrder, true}},
           {{Store, 0, FromStock}, {Running, 2'000, FromCommision}}}}},
        {"incoming supply serves the minimum first, then the order",
         Demands({{Customer(Order), {{Steel, 4'000}}}, {Warehouse(Store), {{Steel, 0}}}}),
         {{.SourceId = Store, .ItemId = Steel, .Available = 0, .Deficit = 3'000, .Kind = InStock},
          {.SourceId = Coming, .ItemId = Steel, .Available = 5'000, .Kind = Ordered}},
         {},
         {{Steel, 2'000, {{Order, 4'000, CustomerOrder}}, {{Coming, 5'000, FromExOrder}}}}},
        {"a card's net requirement is scaled by its technological quantity and rounded once",
         Demands({{Customer(Order), {{Frame, 7'500}}}}),
         {},
         {{Frame, {{.ComponentId = Steel, .TechCount = 2, .Count = 3'000}}}},
         {{Frame, 7'500, {{Order, 7'500, CustomerOrder}}, {}}, {Steel, 11'250, {{-1, 11'250, Commision}}, {}}}},
        {"a fixed-quantity line adds its quantity once, whatever the requirement",
         Demands({{Customer(Order), {{Frame, 25'000}}}}),
         {},
         {{Frame, {{.ComponentId = Screw, .TechCount = 10, .Count = 4'000, .NoMul = true}}}},
         {{Frame, 25'000, {{Order, 25'000, CustomerOrder}}, {}}, {Screw, 4'000, {{-1, 4'000, Commision}}, {}}}},
        {"stock of the product lowers what its card asks for",
         Demands({{Customer(Order), {{Frame, 30'000}}}}),
         {{.SourceId = Store, .ItemId = Frame, .Available = 10'000, .Deficit = -10'000, .Kind = InStock}},
         {{Frame, {{.ComponentId = Screw, .TechCount = 10, .Count = 40'000}}}},
         {{Frame, 20'000, {{Order, 30'000, CustomerOrder}}, {{Store, 10'000, FromStock}}},
          {Screw, 80'000, {{-1, 80'000, Commision}}, {}}}},
        // The frame needs a body and steel; the body needs steel too. Steel is netted once, after the body.
        {"a material under two levels is netted once, after every item above it",
         Demands({{Customer(Order), {{Frame, 2'000}}}}),
         {{.SourceId = Store, .ItemId = Steel, .Available = 1'000, .Deficit = -1'000, .Kind = InStock}},
         {{Frame,
           {{.ComponentId = Body, .TechCount = 1, .Count = 1'000},
            {.ComponentId = Steel, .TechCount = 1, .Count = 500}}},
          {Body, {{.ComponentId = Steel, .TechCount = 1, .Count = 2'000}}}},
         {{Frame, 2'000, {{Order, 2'000, CustomerOrder}}, {}},
          {Body, 2'000, {{-1, 2'000, Commision}}, {}},
          {Steel, 4'000, {{-1, 1'000, Commision}, {-2, 4'000, Commision}}, {{Store, 1'000, FromStock}}}}},
    };
    for (const NettingStory& story : stories)
        EXPECT_EQ(Net(story.Objects, story.Supply, story.Cards), story.Expected) << story.Name;
}

TEST(GeneratorNetting, ACardThatContainsItselfIsRefused)
{
    const GeneratorCards cards{{Frame, {{.ComponentId = Body, .Count = 1'000}}},
                               {Body, {{.ComponentId = Steel, .Count = 1'000}}},
                               {Steel, {{.ComponentId = Frame, .Count = 1'000}}}};
    const GeneratorSelection selection = BuildGeneratorSelection(Demands({{Customer(Order), {{Frame, 1'000}}}}));
    EXPECT_EQ(ExplosionOrder(selection, cards, true), Refuse("Zapętlenie Kart Technologicznych"));
    // Without expanding no card is followed.
    EXPECT_EQ(ExplosionOrder(selection, cards, false), TDatabaseIdArray{Frame});
}

TEST(GeneratorNetting, AWarehouseLineOnlyBringsItsItem)
{
    const GeneratorSelection selection =
        BuildGeneratorSelection(Demands({{Warehouse(Store), {{Steel, 5'000}}}, {Customer(Order), {{Steel, 1'000}}}}));
    EXPECT_EQ(selection, (GeneratorSelection{{Steel, 1'000, {{Order, 1'000, CustomerOrder}}}}));
}

TEST(GeneratorNetting, IncomingSupplyLowersTheWarehouseLinesInListOrder)
{
    GeneratorObjects objects =
        Demands({{Warehouse(Store), {{Steel, 5'000}}}, {Warehouse(Store + 1), {{Steel, 4'000}}}});
    ReduceByIncomingSupply(objects, {{.SourceId = Running, .ItemId = Steel, .Available = 3'000, .Kind = Made},
                                     {.SourceId = Coming, .ItemId = Steel, .Available = 4'000, .Kind = Ordered}});
    EXPECT_EQ(objects.Lines[0].Count, 0);
    EXPECT_EQ(objects.Lines[1].Count, 2'000);
    // Only the minimum of a ticked warehouse line counts when the used items' minimums are left out.
    TAvailableList supply{
        {.SourceId = Store, .ItemId = Steel, .Available = 1'000, .Deficit = 4'000, .Kind = InStock},
        {.SourceId = Store + 2, .ItemId = Steel, .Available = 1'000, .Deficit = 4'000, .Kind = InStock}};
    KeepTickedMinimums(supply, objects);
    EXPECT_EQ(supply[0].Deficit, 4'000);
    EXPECT_EQ(supply[1].Deficit, -1'000);
}

TWorkData Bought(TId item, TQuantity requirement)
{
    return {.ItemId = item, .Requirement = requirement};
}

GeneratorPricing Prices()
{
    GeneratorPricing pricing{.BaseValutId = 1, .BaseValutCode = "PLN"};
    pricing.Items = {{Steel, {.UnitId = 3, .Price = 42'000, .Kind = RawMaterial, .UnitCode = "kg"}},
                     {Screw, {.UnitId = 4, .Price = 1'500, .Kind = RawMaterial, .UnitCode = "szt"}},
                     {Frame, {.UnitId = 4, .Price = 0, .Kind = Product, .UnitCode = "szt"}}};
    pricing.Terms = {
        {Steel,
         {{.AgentId = 200, .ValutId = 1, .UnitId = 3, .Price = 10'000, .MinValue = 10'000, .DivValue = 4'000},
          {.AgentId = 100, .ValutId = 1, .UnitId = 3, .Price = 9'000}}},
        {Screw, {{.AgentId = 100, .ValutId = 1, .UnitId = 9, .Price = 180'000, .UnitCode = "box"}}},
        {Frame, {{.AgentId = 100}, {.AgentId = 200}}}};
    pricing.Recounts = {{{Screw, 9}, {12, 1}}};
    return pricing;
}

TEST(GeneratorPricing, SuppliersUnitsAndQuantities)
{
    TWorkList lines{Bought(Frame, 4'000), Bought(Steel, 7'200), Bought(Screw, 24'000), Bought(Screw + 1, 0)};
    PriceGeneratorProposals(lines, Prices());
    // A produced item takes no supplier, though it has two.
    EXPECT_EQ(lines[0].AgentId, ProducedSupplier);
    EXPECT_TRUE(lines[0].SeveralSuppliers);
    EXPECT_EQ(lines[0].OrderCount, 4'000);
    // The lightest supplier's least order and package: 7.2 becomes 12.
    EXPECT_EQ(lines[1].AgentId, 200);
    EXPECT_EQ(lines[1].Price, 10'000);
    EXPECT_TRUE(lines[1].UseKwant);
    EXPECT_EQ(lines[1].OrderCount, 12'000);
    // 24 pieces in boxes of 12.
    EXPECT_EQ(lines[2].UnitId, 9);
    EXPECT_EQ(lines[2].OrderCount, 2'000);
    EXPECT_EQ(lines[2].Count, 24'000);
    EXPECT_EQ(lines[3].OrderCount, 0);
}

TEST(GeneratorPricing, TheUsersDecisionsSurviveARecomputation)
{
    const GeneratorPricing pricing = Prices();
    TWorkList shown{Bought(Steel, 7'200)};
    PriceGeneratorProposals(shown, pricing);
    // The user types a price and sets the supplier's terms aside: 7.2 at 1.00 is shown.
    shown[0].Price = 10'000 - 2'800;
    shown[0].UseKwant = false;
    shown[0].OrderCount = ProposalOrderCount(shown[0], shown[0].Count);
    ASSERT_EQ(shown[0].OrderCount, 7'200);

    TWorkList again{Bought(Steel, 7'200)};
    CarryOverDecisions(again, shown);
    PriceGeneratorProposals(again, pricing);
    EXPECT_EQ(again[0].OrderCount, 7'200);
    EXPECT_EQ(again[0].Price, 7'200);
    EXPECT_TRUE(ProposalsUnchanged(again, shown));

    // A raised quantity stays raised while something is needed, and goes when nothing is.
    shown[0].Count = 100'000;
    shown[0].OrderCount = 100'000;
    for (const auto& [requirement, expected] : {std::pair{50'000, 100'000}, std::pair{0, 0}}) {
        TWorkList fresh{Bought(Steel, requirement)};
        CarryOverDecisions(fresh, shown);
        PriceGeneratorProposals(fresh, pricing);
        EXPECT_EQ(fresh[0].OrderCount, expected) << requirement;
    }
    // A changed requirement is a change the user has not seen.
    TWorkList more{Bought(Steel, 8'000)};
    CarryOverDecisions(more, shown);
    PriceGeneratorProposals(more, pricing);
    EXPECT_FALSE(ProposalsUnchanged(more, shown));
}

TEST(GeneratorReservations, AllocationsMeetDemandsStockFirst)
{
    TWorkData line{.ItemId = Steel};
    line.Demands = {{Shop, 3'000, CustomerOrder, true}, {Order, 10'000, CustomerOrder}, {-4, 2'000, Commision}};
    line.Allocations = {{Coming, 9'000, FromExOrder}, {Store, 4'000, FromStock}, {Running, 0, FromCommision}};
    EXPECT_EQ(PairGeneratorReservations({line}),
              (std::vector<GeneratorReservation>{
                  {.OrderId = Order, .ExStockId = Store, .ItemId = Steel, .Count = 4'000},
                  {.OrderId = Order, .ExOrderId = Coming, .ItemId = Steel, .Count = 6'000},
                  // An unregistered parent's demand uses up what it is given and reserves nothing.
                  {.OrderId = Shop, .ExOrderId = Coming, .ItemId = Steel, .Count = 1'000},
              }));
}

} // namespace
