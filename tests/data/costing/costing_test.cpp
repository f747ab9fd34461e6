// Component values over a card graph in memory, the four prices of an item, and what the recalculation warns of.
#include "data/costing/price_recalculation.h"
#include "data/technology/cards.h"

#include <gtest/gtest.h>

namespace {

using enum TIndexKind;

enum : TId { Frame = 1, Steel, Screw, Cutting, Shelf, Board, Drill, Painting, Packing, Loop, Back, Third, NoRecord };

// RAMA is made by tens: 12,000 kg of steel net of its waste, 40 screws and 2,500 h of cutting. A shelf takes two
// boards and a kilogram of steel; a board, made in twos, takes 3 kg of steel and an hour of cutting. Loop and Back are
// on each other's cards.
CostingGraph Graph()
{
    CostingGraph graph;
    graph.Cards[Frame] = {10, {{Steel, 12'000}, {Screw, 40'000}, {Cutting, 2'500}}};
    graph.Cards[Shelf] = {1, {{Board, 2'000}, {Steel, 1'000}}};
    graph.Cards[Board] = {2, {{Steel, 3'000}, {Cutting, 1'000}}};
    graph.Cards[Drill] = {3, {{Steel, 1'000}, {Drill + 100, 1'000}, {Painting, 1'000}, {Packing, 1'000}}};
    graph.Cards[Third] = {1, {{Board, -1'000}, {NoRecord, 2'000}}};
    graph.Cards[Loop] = {1, {{Back, 1'000}}};
    graph.Cards[Back] = {1, {{Loop, 1'000}, {Screw, 1'000}}};
    graph.Items = {
        {Frame, {Product, 0, 0}},
        {Steel, {RawMaterial, 42'000, 50'000}},
        {Screw, {RawMaterial, 1'500, 1'500}},
        {Cutting, {Operation, 600'000, 600'000}},
        {Shelf, {Product, 0, 0}},
        {Board, {SemiProduct, 100'000, 100'000}},
        {Drill, {Tool, 0, 0}},
        {Drill + 100, {Tool, 30'000, 30'000}},
        {Painting, {ExternalService, 60'000, 60'000}},
        {Packing, {OwnService, 90'000, 90'000}},
        {Loop, {Product, 10'000, 10'000}},
        {Back, {Product, 10'000, 10'000}},
        {Third, {Product, 0, 0}},
    };
    return graph;
}

struct ValueStory {
    const char* Name;
    TId Item;
    bool Expand;
    bool Average;
    ComponentSums Sums; // materials, tools, services, operations
};

const ValueStory ValueStories[] = {
    // 1,2 kg at 4,20 and 4 screws at 0,15; a quarter of an hour at 60,00.
    {"TheFrameByItsCard", Frame, false, false, {56'400, 0, 0, 150'000}},
    {"AnItemWithoutACardIsItself", Steel, true, false, {42'000, 0, 0, 0}},
    // Two boards at their own price of 10,00, and a kilogram of steel.
    {"OneLevelValuesTheSemiProduct", Shelf, false, false, {242'000, 0, 0, 0}},
    // The boards give 3 kg of steel and an hour of cutting, added to the shelf's own kilogram: 4 kg at 4,20.
    {"ExpandingReplacesItByItsCard", Shelf, true, false, {168'000, 0, 0, 600'000}},
    {"AtAveragePrices", Shelf, true, true, {200'000, 0, 0, 600'000}},
    // A third of each: tools apart, external services apart, own services among the materials. Each need is rounded
    // to thousandths of a unit: 0,333.
    {"KindsGoToTheirSums", Drill, true, false, {13'986 + 29'970, 9'990, 19'980, 0}},
    // Minus one board is valued at its price but never opened; two of an item without a record cost -1 each.
    {"ANegativeNeedAndAMissingRecord", Third, true, false, {-100'000 - 2, 0, 0, 0}},
    {"ALoopIsHarmlessOnOneLevel", Loop, false, false, {10'000, 0, 0, 0}},
};

void PrintTo(const ValueStory& story, std::ostream* out)
{
    *out << story.Name;
}

class ComponentValues : public testing::TestWithParam<ValueStory> {};

TEST_P(ComponentValues, SumByKind)
{
    const ValueStory& story = GetParam();
    EXPECT_EQ(SumComponentValues(Graph(), story.Item, story.Expand, story.Average), story.Sums);
}

INSTANTIATE_TEST_SUITE_P(Stories, ComponentValues, testing::ValuesIn(ValueStories),
                         [](const testing::TestParamInfo<ValueStory>& info) { return info.param.Name; });

TEST(ComponentValuesOfALoop, StopWhenExpanded)
{
    EXPECT_EQ(SumComponentValues(Graph(), Loop, true, false), Result<ComponentSums>(Refuse(LimitLoopText)));
}

Algoritm Formulas(const char* e, const char* m, const char* h, const char* d)
{
    return {.FormulaE = e, .FormulaM = m, .FormulaH = h, .FormulaD = d};
}

struct PriceStory {
    const char* Name;
    Algoritm Algorithm;
    PriceArray Computed;
};

const PriceStory PriceStories[] = {
    // 5,64 + 15,00; then 20,64 * 1,15 = 23,736, 23,74 * 1,1 = 26,114 and 26,11 * 1,23 = 32,1153, each read rounded.
    {"TheFrame", Formulas("!MAT+!OPR", "!CE*MAR", "!CM*1,1", "!CH*1,23"), {2'064, 2'374, 2'611, 3'212}},
    {"PresentPricesAndTheOtherSums", Formulas("!OCE+!OCM+!OCH+!OCD", "!NAR+!USL", "0", ""), {1'000, 0, 0, -1}},
    {"NegativeAndFaulty", Formulas("-0,001", "!MAT+", "1/0", "ABC"), {-2, -3, -3, -3}},
    // An empty or failed price, or one not computed yet, is not read as a figure.
    {"AnEmptyPriceIsNotReadOn", Formulas("", "!CE+5", "!CM", "!CH+1"), {-1, -3, -3, -3}},
    {"ItsOwnOrALaterPrice", Formulas("!CE", "!CD", "!CH+1", "1"), {-3, -3, -3, 100}},
};

void PrintTo(const PriceStory& story, std::ostream* out)
{
    *out << story.Name;
}

class Prices : public testing::TestWithParam<PriceStory> {};

TEST_P(Prices, FollowTheFormulasInTurn)
{
    TIndexAlgoritmRecord item{
        .Current = {100, 200, 300, 400}, .Computed = {7, 7, 7, 7}, .Sums = {56'400, 0, 0, 150'000}};
    CalculatePrices(item, GetParam().Algorithm, {{"MAR", 115}});
    EXPECT_EQ(item.Computed, GetParam().Computed);
}

INSTANTIATE_TEST_SUITE_P(Stories, Prices, testing::ValuesIn(PriceStories),
                         [](const testing::TestParamInfo<PriceStory>& info) { return info.param.Name; });

TEST(FormulaEditor, KnowsEveryFigureAsOneButTheRetailPrice)
{
    const FormulaNames names = EditorFormulaNames({{"MAR", 115}});
    EXPECT_EQ(FormulaOutcomeText(EvaluateFormula("!MAT+!NAR+!USL+!OPR+!OCE+!OCM+!OCH+!OCD+!CE+!CM+!CH", names)), "Ok");
    EXPECT_NEAR(double(EvaluateFormula("MAR*!CH", names).Value), 1.15, 1e-12);
    EXPECT_EQ(FormulaOutcomeText(EvaluateFormula("1+!CD", names)), "Błąd (1,3)");
}

TIndexAlgoritmRecord Priced(PriceArray current, PriceArray computed, bool shown = true)
{
    return {.Current = current, .Computed = computed, .Shown = shown};
}

struct WarningCase {
    const char* Name;
    TIndexAlgoritmRecord Item;
    QString Warnings;
    QString Difference; // of the record price
};

const WarningCase WarningCases[] = {
    {"RisingPrices", Priced({1'000, 0, 0, 0}, {1'100, 1'200, 1'300, 1'400}), "", "10,0"},
    {"AMinimumAboveTheWholesalePrice", Priced({1'000, 0, 0, 0}, {1'000, 1'500, 1'200, 1'300}), "CM>CH", "0,0"},
    // An empty formula keeps the present price, which may break the order too.
    {"EmptyFormulasKeepThePresentPrices", Priced({900, 800, 700, 600}, {-1, -1, 750, -1}), "CE>CM CM>CH CH>CD", ""},
    {"AFaultyOne", Priced({1'000, 0, 0, 0}, {0, 1, -2, 3}), "Błąd", "-100,0"},
    {"NothingBefore", Priced({0, 0, 0, 0}, {5, 5, 5, 5}), "", "+oo"},
    {"NothingEither", Priced({0, 0, 0, 0}, {0, 0, 0, 0}), "", "0,0"},
    {"AThirdLess", Priced({300, 0, 0, 0}, {200, 200, 200, 200}), "", "-33,3"},
};

void PrintTo(const WarningCase& row, std::ostream* out)
{
    *out << row.Name;
}

class Warnings : public testing::TestWithParam<WarningCase> {};

TEST_P(Warnings, ShowOnTheItemsLine)
{
    const WarningCase& row = GetParam();
    EXPECT_EQ(PriceWarnings(row.Item), row.Warnings);
    EXPECT_EQ(PriceDifferenceText(row.Item.Current[0], row.Item.Computed[0]), row.Difference);
}

INSTANTIATE_TEST_SUITE_P(Cases, Warnings, testing::ValuesIn(WarningCases),
                         [](const testing::TestParamInfo<WarningCase>& info) { return info.param.Name; });

TEST(Replacement, WarnsOfTheFaultyFirstThenTheUndefinedThenTheOrderOfTheReplacedPrices)
{
    const QString faulty = "Co najmniej jeden z algorytmów zawiera niepoprawny wzór.";
    const QString undefined = "Co najmniej jeden z algorytmów ma nieokreślony wzór.";
    const QString disorder = "Co najmniej dla jednego z indeksów zostanie naruszona zasada zależności cenowych.";
    const auto warning = [](const std::vector<TIndexAlgoritmRecord>& items, TReplaceMode mode) {
        return ReplacementWarning(items, mode).section('\n', 0, 0);
    };
    const auto good = Priced({100, 200, 300, 400}, {100, 200, 300, 400});
    const auto badTrade = Priced({100, 200, 300, 400}, {100, -3, -1, 500});
    const auto emptyRecord = Priced({100, 200, 300, 400}, {-1, 200, 300, 400});
    const auto lowRecord = Priced({100, 200, 300, 400}, {250, 200, 300, 400});

    EXPECT_EQ(warning({good}, TReplaceMode::All), "");
    EXPECT_EQ(warning({emptyRecord, badTrade}, TReplaceMode::All), faulty);
    // The record price alone: the faulty trade prices are not looked at, and the order uses their present values.
    EXPECT_EQ(warning({badTrade}, TReplaceMode::Registered), "");
    EXPECT_EQ(warning({emptyRecord, badTrade}, TReplaceMode::Registered), undefined);
    EXPECT_EQ(warning({lowRecord}, TReplaceMode::Registered), disorder);
    EXPECT_EQ(warning({lowRecord}, TReplaceMode::Trade), "");
    // Items that the mask hides are not replaced, so they warn of nothing.
    EXPECT_EQ(warning({Priced({100, 200, 300, 400}, {-3, -3, -3, -3}, false)}, TReplaceMode::All), "");
    EXPECT_TRUE(ReplacementWarning({badTrade}, TReplaceMode::All).endsWith("\n\nCzy mimo tego chcesz podmienić ceny?"));
}

TEST(RecalcMessage, CarriesTheAlgorithmsTheMaskAndTheMode)
{
    const RecalcMessage message{.AlgorithmIds = {3, 7}, .Mask = "01-  -  -RAMA      •  ", .Mode = TReplaceMode::Trade};
    EXPECT_EQ(RecalcMessageText(message), "3,7|01-  -  -RAMA      •  |2");
    EXPECT_EQ(ParseRecalcMessage(RecalcMessageText(message)), message);
    EXPECT_EQ(ParseRecalcMessage("3|"), std::nullopt);
    EXPECT_EQ(ParseRecalcMessage("3||x"), std::nullopt);
}

} // namespace
