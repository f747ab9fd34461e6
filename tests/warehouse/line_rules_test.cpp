#include "warehouse/frame/line_rules.h"

#include "support/ledger.h"

#include <gtest/gtest.h>

TEST(LineRules, ALineLacksWhatTheLinesAboveItHaveLeftUncovered)
{
    constexpr TId Fifo = 1;
    constexpr TId Averaged = 2;
    const std::map<TId, ItemAvailability> stock{
        {Fifo, {.Stock = 10, .ByPrice = {{100, 4}, {200, 6}}}},
        {Averaged, {.Stock = 10, .Reserved = 2, .ByPrice = {{150, 10}}, .Averaged = true}},
    };
    using enum TDirection;
    using enum StockCheck;
    const struct {
        const char* Story;
        TDirection Direction;
        StockCheck Check;
        TFlowList Lines;
        std::vector<TQuantity> Missing;
    } cases[] = {
        {"issues add up by item", Out, ByItem, {LineOf(Fifo, 7), LineOf(Averaged, 9), LineOf(Fifo, 5)}, {0, 1, 2}},
        {"a reduction above gives back", Out, ByItem, {LineOf(Fifo, -3), LineOf(Fifo, 14)}, {0, 1}},
        {"reductions add up by price",
         In,
         ByPrice,
         {LineOf(Fifo, -3, 100), LineOf(Fifo, -6, 200), LineOf(Fifo, -3, 100)},
         {0, 0, 2}},
        {"an average has one price", In, ByPrice, {LineOf(Averaged, -5, 100), LineOf(Averaged, -5, 200)}, {0, 2}},
        {"added goods do not help", In, ByPrice, {LineOf(Fifo, -9, 100), LineOf(Fifo, 9, 110)}, {5, 0}},
        {"unless the price is corrected", In, ByPriceOrNew, {LineOf(Fifo, -9, 100), LineOf(Fifo, 4, 110)}, {1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissingCounts(c.Lines, stock, c.Direction, c.Check), c.Missing) << c.Story;
}
