// The explosion through cards in memory: merging, the kinds that are appended, waste, one level or all, and loops.
#include "data/technology/cards.h"
#include "data/technology/explosion.h"

#include <gtest/gtest.h>

namespace {

using enum TIndexKind;

enum : TId { Table = 1, Top, Leg, Board, Steel, Screw, Drill, Sawing, Paint, Loop, Back };

// A table, made by twos, takes a top, four legs and 8 screws; a top takes 1,2 m² of board of which 0,2 waste and half
// an hour of sawing; a leg 0,5 kg of steel and a screw; the paint is an outside service and the drill a tool.
ExplosionCards Cards()
{
    ExplosionCards cards;
    cards[Table] = {2,
                    {{Top, 2'000, 0, SemiProduct},
                     {Leg, 8'000, 0, SemiProduct},
                     {Screw, 16'000},
                     {Drill, 1'000, 0, Tool},
                     {Paint, 2'000, 0, ExternalService}}};
    cards[Top] = {1, {{Board, 1'200, 200}, {Sawing, 500, 0, Operation}}};
    cards[Leg] = {1, {{Steel, 500}, {Screw, 1'000}}};
    cards[Loop] = {1, {{Back, 1'000, 0, Product}}};
    cards[Back] = {1, {{Loop, 1'000, 0, Product}, {Screw, 1'000}}};
    return cards;
}

struct Story {
    const char* Name;
    ExplosionList Entries;
    ExplosionOptions Options;
    ExplosionList Expected;
};

} // namespace

TEST(Explosion, ReplacesCardsByWhatTheyAreMadeOf)
{
    const ExplosionOptions materials{.Appended = MaterialKinds};
    const Story stories[] = {
        {"three tables, down to materials, net of waste, the screws of legs and table merged",
         {{Table, 3'000}},
         materials,
         {{Table, 0}, {Top, 0}, {Leg, 0}, {Screw, 36'000}, {Board, 3'000}, {Steel, 6'000}}},
        {"gross of waste",
         {{Top, 2'000}},
         {.NetOfWaste = false, .Appended = MaterialKinds},
         {{Top, 0}, {Board, 2'400}}},
        {"one level only, every kind appended",
         {{Table, 2'000}},
         {.AllLevels = false},
         {{Table, 0}, {Top, 2'000}, {Leg, 8'000}, {Screw, 16'000}, {Drill, 1'000}, {Paint, 2'000}}},
        {"a tool already in the list takes its share; an item without a card stays; a negative leg is not opened until "
         "the table's legs lift it",
         {{Drill, 1'000}, {Leg, -2'000}, {Steel, 1'000}, {Table, 2'000}},
         materials,
         {{Drill, 2'000}, {Leg, 0}, {Steel, 4'000}, {Table, 0}, {Top, 0}, {Screw, 22'000}, {Board, 2'000}}},
        {"a material kept on stock and inside a product ends in one entry",
         {{Screw, 5'000}, {Leg, 2'000}},
         materials,
         {{Screw, 7'000}, {Leg, 0}, {Steel, 1'000}}},
    };
    for (const Story& story : stories) {
        const Result<ExplosionList> result = Explosion(story.Entries, Cards(), story.Options);
        ASSERT_TRUE(result) << story.Name;
        EXPECT_EQ(*result, story.Expected) << story.Name;
    }
}

TEST(Explosion, RefusesCardsThatGoRoundInALoop)
{
    EXPECT_EQ(Explosion({{Loop, 1'000}}, Cards()).error(), LimitLoopText);
    // One level opens each card once, which ends.
    EXPECT_TRUE(Explosion({{Loop, 1'000}}, Cards(), {.AllLevels = false}));
}
