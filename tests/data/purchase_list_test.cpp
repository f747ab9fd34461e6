#include "data/orders/purchase_list.h"

#include <gtest/gtest.h>

namespace {

TEST(PurchaseLine, OrdersTheNeedInPurchaseUnitsRaisedToTheMinimumAndThePack)
{
    struct Case {
        const char* Name;
        PurchaseLine Line;
        TQuantity Converted;
        TQuantity Ordered;
    };
    const Case cases[] = {
        {"pieces in packs of 12", {.Count = 10'000'000, .MinValue = 0, .DivValue = 12'000}, 10'000'000, 10'008'000},
        {"the same without the supplier's terms",
         {.Count = 10'000'000, .MinValue = 0, .DivValue = 12'000, .UseKwant = false},
         10'000'000,
         10'000'000},
        // 100 pieces are 8,333 boxes of 12, raised to the minimum of 10 boxes.
        {"boxes of 12 below the minimum",
         {.Count = 100'000, .Nominator = 12, .MinValue = 10'000, .DivValue = 5'000},
         8'333,
         10'000},
        {"boxes of 12 in pairs", {.Count = 100'000, .Nominator = 12, .MinValue = 0, .DivValue = 2'000}, 8'333, 10'000},
        {"30 pieces in boxes, at least 5, in pairs",
         {.Count = 30'000, .Nominator = 12, .MinValue = 5'000, .DivValue = 2'000},
         2'500,
         6'000},
        {"boxes without the supplier's terms",
         {.Count = 30'000, .Nominator = 12, .MinValue = 5'000, .DivValue = 2'000, .UseKwant = false},
         2'500,
         2'500},
        {"22 at least 10 in fives", {.Count = 22'000, .MinValue = 10'000, .DivValue = 5'000}, 22'000, 25'000},
        // A half goes up: 1 piece is 0,5 of a pair, to the thousandth.
        {"half a thousandth", {.Count = 1, .Nominator = 2, .MinValue = 0, .DivValue = 1}, 1, 1},
        {"a pack of nothing counts as one thousandth", {.Count = 1'500, .MinValue = 0, .DivValue = 0}, 1'500, 1'500},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(ConvertedQuantity(row.Line), row.Converted) << row.Name;
        EXPECT_EQ(ComputeOrderQuantity(row.Line), row.Ordered) << row.Name;
    }
    // 25 at 7,35.
    EXPECT_EQ(OrderedValue({.Count = 22'000, .Price = 73'500, .MinValue = 10'000, .DivValue = 5'000}), 1'837'500);
}

PurchaseLine LineOf(TId agentId, TId itemId, TQuantity count = 1'000)
{
    return {.VocabularyId = itemId, .AgentId = agentId, .ValutId = 7, .UnitId = 3, .Count = count, .Price = 10'000};
}

TEST(PurchaseLine, AnOrderHoldsEachItemOnceAndEachSupplierHasOneOrder)
{
    EXPECT_EQ(
        DuplicateLines({LineOf(1, 10), LineOf(2, 10), LineOf(1, 11), LineOf(1, 10), LineOf(0, 10), LineOf(0, 10)}),
        (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_FALSE(CanGenerate({}));
    EXPECT_FALSE(CanGenerate({LineOf(1, 10), LineOf(1, 10)}));
    EXPECT_TRUE(CanGenerate({LineOf(1, 10), LineOf(2, 10), LineOf(0, 10), LineOf(0, 10)}));

    // Suppliers A, B, A, A, and a line without one, which stays on the list.
    PurchaseList lines{LineOf(1, 10), LineOf(2, 10), LineOf(1, 11), LineOf(0, 12, 4'000), LineOf(1, 13)};
    lines[2].ValutId = 8; // the order takes the currency of its first line
    const std::vector<ProposedOrder> expected{
        {.AgentId = 1, .ValutId = 7, .Lines = {{10, 1'000, 10'000, 3}, {11, 1'000, 10'000, 3}, {13, 1'000, 10'000, 3}}},
        {.AgentId = 2, .ValutId = 7, .Lines = {{10, 1'000, 10'000, 3}}},
    };
    EXPECT_EQ(ProposeOrders(lines), expected);
    EXPECT_EQ(LinesLeftAfterOrders(lines), PurchaseList{lines[3]});
    lines[3].Count = 0;
    EXPECT_TRUE(LinesLeftAfterOrders(lines).empty());
}

TEST(PurchaseNeeds, AreWhatIsMissingAfterReservationsPendingOrdersAndFreeStock)
{
    struct Story {
        const char* Name;
        PurchaseFacts Facts;
        std::vector<std::pair<TId, TQuantity>> Needs;
    };
    const Story stories[] = {
        {"10 needed, 4 reserved, 3 coming and 2 free",
         {.Required = {{1, 10'000}},
          .Reserved = {{1, 4'000}},
          .Pending = {{.VocabularyId = 1, .Count = 3'000}},
          .FreeStock = {{1, 2'000}}},
         {{1, 1'000}}},
        // Two boxes of 12 still to come cover 24 pieces; 10 of them already wait for another order.
        {"pending boxes count in pieces, less what waits on them",
         {.Required = {{1, 30'000}},
          .Pending = {{.VocabularyId = 1, .Count = 5'000, .Done = 3'000, .Nominator = 12, .Reserved = 10'000}}},
         {{1, 16'000}}},
        {"an item only on supplier orders", {.Pending = {{.VocabularyId = 2, .Count = 3'000}}}, {}},
        {"an item covered by free stock", {.Required = {{1, 2'000}}, .FreeStock = {{1, 2'500}}}, {}},
        // Minimum levels are in whole units; the need of an order comes first, a minimum alone after it.
        {"minimum levels add to the need",
         {.Required = {{5, 1'000}},
          .Minimums = {{3, 4}, {5, 2}},
          .Pending = {{.VocabularyId = 3, .Count = 1'000}},
          .FreeStock = {{3, 500}, {5, 250}}},
         {{5, 2'750}, {3, 2'500}}},
        {"reservations of an item no order needs change nothing", {.Reserved = {{9, 1'000}}}, {}},
    };
    for (const Story& story : stories) {
        std::vector<std::pair<TId, TQuantity>> needs;
        for (const ItemQuantity& need : NetPurchaseNeeds(story.Facts))
            needs.emplace_back(need.VocabularyId, need.Count);
        EXPECT_EQ(needs, story.Needs) << story.Name;
    }
}

} // namespace
