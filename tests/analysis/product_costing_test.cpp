// The manufacturing cost calculation and the collective budget: the costing of products by their cards as pure cases,
// then both windows with their printouts, with figures worked out from the cards by hand.
#include "analysis/production/product_costing.h"
#include "data/items/item_card.h"
#include "data/technology/cards.h"
#include "entries/analyses.h"
#include "orders/bindings.h"
#include "production/bindings.h"
#include "stock_analysis_test.h"
#include "support/cost_walk_through.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/edits/panel_edit.h"
#include "ui/icons.h"

#include <QLineEdit>
#include <QTreeView>

using testing::ElementsAre;

namespace {

// P's card for 1: 2 of the semi-product S, 1 of R, 1 h of the operation O, 0,5 of the tool T and an own service X.
// S's card for 1: 3 of R, of which 1 is waste. R costs 1,0000, S by itself 10,0000, O 40,0000, T 5,0000. A and B are
// each other's card.
constexpr TId P = 1, S = 2, R = 3, O = 4, T = 5, X = 6, A = 7, B = 8;

CostingData Cards()
{
    using enum TIndexKind;
    CostingData data;
    data.Cards[P] = {1,
                     {{S, 2'000, 0, SemiProduct},
                      {R, 1'000, 0, RawMaterial},
                      {O, 1'000, 0, Operation},
                      {T, 500, 0, Tool},
                      {X, 1'000, 0, OwnService}}};
    data.Cards[S] = {1, {{R, 3'000, 1'000, RawMaterial}}};
    data.Cards[A] = {1, {{B, 1'000, 0, SemiProduct}}};
    data.Cards[B] = {1, {{A, 1'000, 0, SemiProduct}}};
    data.Prices = {{R, 10'000}, {S, 100'000}, {O, 400'000}, {T, 50'000}, {X, 70'000}};
    const std::vector<std::tuple<TId, const char*, TIndexKind>> items{
        {P, "P", Product}, {S, "S", SemiProduct}, {R, "R", RawMaterial}, {O, "O", Operation},
        {T, "T", Tool},    {X, "X", OwnService},  {A, "A", SemiProduct}, {B, "B", SemiProduct}};
    for (const auto& [id, code, kind] : items)
        data.Labels[id] = {.Id = id, .Code = code, .Kind = kind};
    return data;
}

struct CostCase {
    const char* Story;
    TId Product;
    CostingChoice Choice;
    std::vector<std::tuple<QString, TQuantity, TMoney>> Components; // code, quantity, value
    CostSums Sums;
};

TEST(ProductCost, OneUnitThroughItsCardNetOfWaste)
{
    const std::vector<CostCase> cases{
        {"one level: the semi-product at its own price, by kind and code; tools, operations and own services left out",
         P,
         {},
         {{"R", 1'000, 10'000}, {"S", 2'000, 200'000}},
         {.Materials = 210'000}},
        {"expanded: S is opened net of its waste, and its R joins the R of P's card",
         P,
         {.Expanded = true},
         {{"R", 5'000, 50'000}},
         {.Materials = 50'000}},
        {"the toggles take tools and operations in, each under its own sum",
         P,
         {.Tools = true, .Operations = true, .Expanded = true},
         {{"R", 5'000, 50'000}, {"T", 500, 25'000}, {"O", 1'000, 400'000}},
         {.Materials = 50'000, .Tools = 25'000, .Operations = 400'000}},
        {"a product without a card is its own one component", R, {}, {{"R", 1'000, 10'000}}, {.Materials = 10'000}},
        {"a loop of cards is not opened without expanding", A, {}, {{"B", 1'000, 0}}, {}},
    };
    const CostingData data = Cards();
    for (const CostCase& c : cases) {
        const Result<ProductCost> cost = CostOfProduct(data.LabelOf(c.Product), data, c.Choice);
        ASSERT_TRUE(cost) << c.Story;
        std::vector<std::tuple<QString, TQuantity, TMoney>> components;
        for (const CostedComponent& component : cost->Components)
            components.emplace_back(component.Item.Code, component.Count, component.Value);
        EXPECT_EQ(components, c.Components) << c.Story;
        EXPECT_EQ(cost->Sums, c.Sums) << c.Story;
    }
    const Result<ProductCost> looped = CostOfProduct(data.LabelOf(A), data, {.Expanded = true});
    EXPECT_EQ(looped.error(), LimitLoopText);
}

struct NeedCase {
    const char* Story;
    std::vector<std::pair<TId, TQuantity>> Products;
    CostingChoice Choice;
    std::vector<std::tuple<QString, TQuantity, TMoney>> Needs; // code, quantity, value
};

TEST(MaterialNeeds, ProductsThroughTheirCardsWasteIncluded)
{
    CostingData data = Cards();
    // Q's card: -1 of R and 1 of S. W's card: 1 of R and 2 of the outside service Y, at 2,0000.
    constexpr TId Q = 9, W = 10, Y = 11;
    data.Cards[Q] = {1, {{R, -1'000, 0, TIndexKind::RawMaterial}, {S, 1'000, 0, TIndexKind::SemiProduct}}};
    data.Labels[Q] = {.Id = Q, .Code = "Q", .Kind = TIndexKind::Product};
    data.Cards[W] = {1, {{R, 1'000, 0, TIndexKind::RawMaterial}, {Y, 2'000, 0, TIndexKind::ExternalService}}};
    data.Labels[W] = {.Id = W, .Code = "W", .Kind = TIndexKind::Product};
    data.Labels[Y] = {.Id = Y, .Code = "Y", .Kind = TIndexKind::ExternalService};
    data.Prices[Y] = 20'000;
    const std::vector<NeedCase> cases{
        {"one level: S is valued by what its card costs, 3 of R, not by its own price",
         {{P, 2'000}},
         {},
         {{"R", 2'000, 20'000}, {"S", 4'000, 120'000}}},
        {"expanded, the same R itself, and the totals agree",
         {{P, 2'000}},
         {.Expanded = true},
         {{"R", 14'000, 140'000}}},
        {"a tool line counts only with its toggle",
         {{P, 2'000}},
         {.Tools = true, .Expanded = true},
         {{"R", 14'000, 140'000}, {"T", 1'000, 50'000}}},
        {"the same product twice is merged in its components", {{S, 1'000}, {S, 2'000}}, {}, {{"R", 9'000, 90'000}}},
        {"a negative line is listed with a negative value, and left out of a unit cost",
         {{Q, 1'000}},
         {},
         {{"R", -1'000, -10'000}, {"S", 1'000, 30'000}}},
        {"a product without a card is listed itself at its own price", {{R, 2'500}}, {}, {{"R", 2'500, 25'000}}},
        {"an outside service is left out", {{W, 1'000}}, {}, {{"R", 1'000, 10'000}}},
        {"and counts with its toggle", {{W, 1'000}}, {.Services = true}, {{"R", 1'000, 10'000}, {"Y", 2'000, 40'000}}},
        // S is opened first, then gets 2 more from P's card, which the next pass opens again: 3 + 1 + 2 x 3 of R.
        {"a semi-product that grows again once opened is opened again",
         {{S, 1'000}, {P, 1'000}},
         {.Expanded = true},
         {{"R", 10'000, 100'000}}},
    };
    for (const NeedCase& c : cases) {
        std::vector<ProductEntry> products;
        for (const auto& [id, count] : c.Products)
            products.push_back({data.LabelOf(id), count});
        const Result<std::vector<MaterialNeed>> needs = BuildMaterialNeeds(products, data, c.Choice);
        ASSERT_TRUE(needs) << c.Story;
        std::vector<std::tuple<QString, TQuantity, TMoney>> listed;
        for (const MaterialNeed& need : *needs)
            listed.emplace_back(need.Item.Code, need.Count, need.Value());
        EXPECT_EQ(listed, c.Needs) << c.Story;
    }
    // A unit cost always goes down to the last level, so a loop is refused even without expanding.
    const Result<std::vector<MaterialNeed>> looped = BuildMaterialNeeds({{data.LabelOf(A), 1'000}}, data, {});
    EXPECT_EQ(looped.error(), LimitLoopText);
}

// The walk-through's product P: for 1, 2,5 kg of M, bought at 4,10, and 0,25 h of O, whose record price is 40,00.
class ProductCostWindows : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        Walk = MakeCostWalkThrough();
    }

    // Types a product and its quantity into the element dialog.
    static void EnterElement(const QString& code, const QString& count)
    {
        ExpectDialog("TAAnalizeProductGroupEdit", [=](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            ChooseEntry(dialog, "EItem", code);
            Type(dialog, "ECount", count);
            EXPECT_EQ(TextOf(dialog, "CUnit"), "szt");
            Click(dialog, "BtnOk");
        });
    }

    CostWalkThrough Walk;
};

TEST_F(ProductCostWindows, TheCostOfTheWalkThroughProductItemByItemAndInOneLine)
{
    QWidget& window = Open(TMenuItem::AnalizeProduct, "TAAnalizeProduct");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsValid(window, "GList"));
    // The list has no quantities, also while it is empty.
    EXPECT_THAT(ListTitles(window, "EList"), ElementsAre("Indeks", "Nazwa", "J.m."));
    AddItemsByMask(window, "02");
    AddItemsByMask(window, "02");
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre("02-01-01-P | Wyrób P | szt"));
    EXPECT_EQ(Find<QTreeView>(window, "EList").columnWidth(0), 166);
    Click(window, "BtnFilterRR");
    Shot(window, "manufacturing_cost");
    const Printout itemised = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(itemised.Reads({"Kalkulacja (pół)wyrobów", "Wg ceny: Średniej", "Bez narzędzi, Bez usług, Z operacjami",
                                "Indeks Nazwa J.m. Ilość Cena Wartość", "02-01-01-P Wyrób P",
                                "00-01-01-M Materiał M kg 2,500 4,1000 10,2500",
                                "06-01-01-O Operacja O h 0,250 40,0000 10,0000", "Materialy : 10,2500",
                                "Operacje : 10,0000", "Razem : 20,2500"}));
    itemised.Shot("manufacturing_cost");
    // Above its components a product's code stands in bold, its name in the plain letters.
    for (const auto& [text, bold] : {std::pair("02-01-01-P", true), std::pair("Wyrób P", false)}) {
        const auto mark = std::ranges::find_if(itemised.PageAt(1).Marks,
                                               [&](const Rpt::Mark& mark) { return mark.Text.trimmed() == text; });
        ASSERT_NE(mark, itemised.PageAt(1).Marks.end()) << text;
        EXPECT_EQ(mark->TextFont.Bold, bold) << text;
    }

    Choose(window, "EDetail", "Zbiorczo");
    Choose(window, "EPrice", "Ostatniej");
    Click(window, "BtnFilterRR");
    const Printout summary = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    // The purchase of M left its record price at 4,10.
    EXPECT_TRUE(
        summary.Reads({"Kalkulacja (pół)wyrobów zbiorczo", "Wg ceny: Ostatniej",
                       "Bez narzędzi, Bez usług, Bez operacji", "Indeks Nazwa Rodzaj Wartość Razem",
                       "02-01-01-P Wyrób P", "Materiały 10,2500 10,2500", "Materialy 10,2500", "Razem: 10,2500"}));
    summary.Shot("manufacturing_cost_summary");

    FocusRow(window, "Wyrób P", "EList");
    Press(window, Qt::Key_Delete);
    EXPECT_TRUE(ListLines(window, "EList").empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

TEST_F(ProductCostWindows, TheStructureWindowCostsItsItemModally)
{
    ExpectDialog("TAAnalizeProduct", [](QWidget& window) {
        EXPECT_THAT(ListLines(window, "EList"), ElementsAre("02-01-01-P | Wyrób P | szt"));
        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(printout.Reads({"Materialy : 10,2500", "Razem : 10,2500"}));
    });
    ExecuteAnalizeProduct(Walk.P);
}

// Two entries of P, 2 and 3, one of which becomes 1: 3 of P need 7,5 kg of M, at 4,10 30,7500, and 0,75 h of O at
// 40,00 30,0000. A typed entry is named as its field's hint names it, with the item's kind.
TEST_F(ProductCostWindows, TheBudgetOfAListOfProductsWithItsProductsPage)
{
    QWidget& window = Open(TMenuItem::AnalizeProductGroup, "TAAnalizeProductGroup");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EnterElement("02-01-01-P", "2");
    EnterElement("02-01-01-P", "3");
    ExpectDialog("TAAnalizeProductGroupEdit", [](QWidget&) {});
    Press(window, Qt::Key_Insert);
    EXPECT_THAT(ListLines(window, "EList"),
                testing::UnorderedElementsAre("02-01-01-P | Wyrób P (Wyroby gotowe) | szt | 2,000",
                                              "02-01-01-P | Wyrób P (Wyroby gotowe) | szt | 3,000"));
    EXPECT_EQ(Find<QTreeView>(window, "EList").columnWidth(0), 166);

    // "Edytuj" changes the entry of the selected row, not the first of its item.
    FocusRow(window, "3,000", "EList");
    ExpectDialog("TAAnalizeProductGroupEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECount"), "3,000");
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog keeps its size";
        Shot(dialog, "budget_element");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECount", "1");
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::Key_Space);
    EXPECT_THAT(ListLines(window, "EList"),
                testing::UnorderedElementsAre("02-01-01-P | Wyrób P (Wyroby gotowe) | szt | 2,000",
                                              "02-01-01-P | Wyrób P (Wyroby gotowe) | szt | 1,000"));
    Click(window, "BtnFilterRR");
    Shot(window, "collective_budget");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Zapotrzebowanie materiałowe", "Wg ceny: Średniej",
                                "Bez narzędzi, Bez usług, Z operacjami", "Indeks Nazwa J.m. Ilość Wartość",
                                "00-01-01-M Materiał M kg 7,500 30,7500", "06-01-01-O Operacja O h 0,750 30,0000",
                                "Razem: 60,7500", "Na podstawie listy", "02-01-01-P Wyrób P (Wyroby gotowe) szt 2,000",
                                "02-01-01-P Wyrób P (Wyroby gotowe) szt 1,000"}));
    printout.Shot("collective_budget");

    // "Usuń" takes the selected entry away, and the other stays.
    FocusRow(window, "1,000", "EList");
    Press(window, Qt::Key_Delete);
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre("02-01-01-P | Wyrób P (Wyroby gotowe) | szt | 2,000"));
}

// The element's item is sought in the catalogue or among the stock cards, and its quantity by the unit calculator. P
// has a further unit, of which 1 kg is 7 szt.
TEST_F(ProductCostWindows, TheBudgetsElementSeeksItsItemAndRecountsItsQuantity)
{
    ItemCard card = *GetItemCard(Walk.P);
    card.FurtherUnits[0] = {UnitId("kg"), 70'000, 10'000};
    OrThrow(SaveItemCard(card));
    QWidget& window = Open(TMenuItem::AnalizeProductGroup, "TAAnalizeProductGroup");
    ExpectDialog("TAAnalizeProductGroupEdit", [this](QWidget& dialog) {
        const auto buttonShows = [&](Icon icon) {
            return Find<TPanelEdit>(dialog, "EItem").Button()->icon().pixmap(16).toImage() ==
                   LoadIcon(icon).pixmap(16).toImage();
        };
        EXPECT_TRUE(buttonShows(Icon::Catalogue));
        // The stock cards of every warehouse offer a product, not a material.
        ExpectDialog("TACatalogues", [](QWidget& picker) {
            EXPECT_EQ(TextOf(picker, "EStock"), "");
            ChooseEntry(picker, "EStock", "SUR");
            FocusRow(picker, "00-01-01-M");
            EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
            ChooseEntry(picker, "EStock", "WYG");
            FocusRow(picker, "02-01-01-P");
            Click(picker, "BtnOk");
        });
        ChooseMode(dialog, "EItem", "&Magazyn");
        EXPECT_TRUE(buttonShows(Icon::Warehouse));
        EXPECT_EQ(TextOf(dialog, "EItem"), "02-01-01-P");
        EXPECT_EQ(Find<QLineEdit>(dialog, "EItem").selectedText(), "02-01-01-P");

        // The most that the calculator takes in kg comes back as more than the field's most in szt.
        ExpectDialog("TARecount", [](QWidget& calculator) {
            ChooseEntry(calculator, "EUnit", "kg");
            Type(calculator, "ECount", "142857,143");
            Click(calculator, "BtnOk");
        });
        Focus(dialog, "ECount");
        Press(dialog, Qt::Key_F2);
        EXPECT_EQ(TextOf(dialog, "ECount"), "999\u00a0999,999");
        EXPECT_EQ(FocusedName(dialog), "ECount");
        EXPECT_EQ(Find<QLineEdit>(dialog, "ECount").selectedText(), "999\u00a0999,999");
        Click(dialog, "BtnCancel");
    });
    Press(window, Qt::Key_Insert);

    // The element has its own gate: a user who has lost the right to costing gets no element to type.
    LogInWith({});
    ExpectRightsRefusal();
    Press(window, Qt::Key_Insert);
    EXPECT_TRUE(ListLines(window, "EList").empty());
}

// The production order for 10 has received 4, and a customer's order wants 5 of P besides a line of M.
TEST_F(ProductCostWindows, TheBudgetTakesWhatAnOrderStillNeeds)
{
    BindOrderEntries();
    BindProductionEntries();
    AddOrder(AddAgent("K", "Klient K"), {{.ItemId = Walk.P, .Count = 5'000}, {.ItemId = Walk.M, .Count = 1'000}});
    QWidget& window = Open(TMenuItem::AnalizeProductGroup, "TAAnalizeProductGroup");
    ExpectDialog("TAOrders", [](QWidget& list) { Click(list, "BtnOk"); });
    ChooseMenu(window, "Za&mówienie");
    ExpectDialog("TACommisions", [](QWidget& list) {
        FocusRow(list, "2600001");
        Press(list, Qt::Key_Return);
    });
    ChooseMenu(window, "&Zlecenie");
    EXPECT_THAT(ListLines(window, "EList"), testing::UnorderedElementsAre("02-01-01-P | Wyrób P | szt | 5,000",
                                                                          "00-01-01-M | Materiał M | kg | 1,000",
                                                                          "02-01-01-P | Wyrób P | szt | 6,000"));
}

// A card that holds its own product is refused, not opened for ever.
TEST_F(ProductCostWindows, ALoopOfCardsIsRefused)
{
    Execute("update limitcontent set VocabularyId=%d where VocabularyId=%d", Walk.P, Walk.M);
    QWidget& window = Open(TMenuItem::AnalizeProductGroup, "TAAnalizeProductGroup");
    EnterElement("02-01-01-P", "1");
    ExpectDialog("TAAnalizeProductGroupEdit", [](QWidget&) {});
    Press(window, Qt::Key_Insert);
    ExpectMessage(LimitLoopText);
    Press(window, Qt::Key_F9);
}

} // namespace
