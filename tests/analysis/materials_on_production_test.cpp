#include "analysis/production/materials_on_floor.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/lists.h"

#include <QTreeView>

namespace {

struct FloorCase {
    const char* Story;
    std::vector<FloorOrder> Orders;
    std::vector<FloorRequirement> Requirements;
    std::vector<FloorIssue> Issues;
    std::vector<std::pair<TId, TQuantity>> Left; // item, quantity
};

constexpr TId M = 1, S = 2;

// The products' page: two orders of one product make one line, in the order first met, and an order without a
// product makes none.
TEST(MaterialsOnFloor, ProductsMergeTheOrdersOfOneProduct)
{
    const std::vector<FloorProduct> products =
        ProductsOnFloor({{.Id = 1, .ProductId = S, .Ordered = 10'000, .Produced = 4'000},
                         {.Id = 2, .ProductId = M, .Ordered = 5'000},
                         {.Id = 3, .ProductId = 0, .Ordered = 7'000},
                         {.Id = 4, .ProductId = S, .Ordered = 3'000, .Produced = 1'000}});
    std::vector<std::pair<TId, TQuantity>> listed;
    for (const FloorProduct& product : products)
        listed.emplace_back(product.ItemId, product.Count);
    EXPECT_EQ(listed, (std::vector<std::pair<TId, TQuantity>>{{S, 8'000}, {M, 5'000}}));
}

TEST(MaterialsOnFloor, UseUpTheIssuesInProportionToWhatWasProduced)
{
    const std::vector<FloorCase> cases{
        {"nothing produced leaves all that was issued",
         {{.Id = 1, .Ordered = 10'000}},
         {{1, M, 25'000}},
         {{.ItemId = M, .RequestItemId = M, .Count = 25'000, .Price = 41'000}},
         {{M, 25'000}}},
        {"made in full, more issued than required stays",
         {{.Id = 1, .Ordered = 10'000, .Produced = 10'000}},
         {{1, M, 25'000}},
         {{.ItemId = M, .RequestItemId = M, .Count = 20'000}, {.ItemId = M, .RequestItemId = M, .Count = 8'000}},
         {{M, 3'000}}},
        {"a substitute counts by its conversion and stays under its own item",
         {{.Id = 1, .Ordered = 10'000, .Produced = 5'000}},
         {{1, M, 20'000}},
         {{.ItemId = S, .RequestItemId = M, .Count = 10'000, .Nominator = 2, .Denominator = 1}},
         {{S, 5'000}}},
        {"a return in the way raises what is still to use up",
         {{.Id = 1, .Ordered = 10'000, .Produced = 10'000}},
         {{1, M, 10'000}},
         {{.ItemId = M, .RequestItemId = M, .Count = 6'000},
          {.ItemId = M, .RequestItemId = M, .Count = -4'000},
          {.ItemId = M, .RequestItemId = M, .Count = 10'000}},
         {{M, 2'000}}},
        {"issues match by item across orders",
         {{.Id = 1, .Ordered = 1'000, .Produced = 1'000}, {.Id = 2, .Ordered = 1'000}},
         {{1, M, 3'000}, {2, M, 3'000}},
         {{.ItemId = M, .RequestItemId = M, .Count = 5'000}},
         {{M, 2'000}}},
    };
    for (const FloorCase& c : cases) {
        std::vector<std::pair<TId, TQuantity>> left;
        for (const FloorMaterial& material : MaterialsOnFloor(c.Orders, c.Requirements, c.Issues))
            left.emplace_back(material.ItemId, material.Count);
        EXPECT_EQ(left, c.Left) << c.Story;
    }
}

// Product P, for 1 of which 2,5 kg of M and 0,25 h of O; M came at 4,10; an order for 10 got 25 kg and 4 were made.
class MaterialsOnProduction : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        Material = AddItem({.Code = "M", .Name = "Materiał M", .Unit = "kg", .Groups = "10-10-10"});
        const TId operation =
            AddItem({.Kind = TIndexKind::Operation, .Code = "O", .Unit = "h", .Price = 400'000, .Groups = "06-01-01"});
        Product = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Wyrób P", .Groups = "12-12-12"});
        AddCard(Product,
                {{.ItemId = Material, .Count = 2'500}, {.ItemId = operation, .Count = 250, .Pmr = TPmr::Employee}});
        const TId sur = StockOf(TStockType::SUR);
        Receive(sur, Material, 30'000, 41'000);
        Order = AddCommision({.ProductId = Product, .Count = 10'000});
        TDocument issue{
            .DocType = TDocType::RW, .StockId = sur, .CommisionId = Order, .Lines = {LineOf(Material, 25'000)}};
        issue.Lines[0].RequestId = RequestOf(Order, Material);
        issue.Lines[0].RequirementItemId = Material;
        issue.Lines[0].ConvertedCount = 25'000;
        IssueId = Post(issue);
        Post({.DocType = TDocType::PW,
              .StockId = StockOf(TStockType::WYG),
              .CommisionId = Order,
              .Lines = {LineOf(Product, 4'000, 200'000)}});
    }

    TId Material = 0;
    TId Product = 0;
    TId Order = 0;
    TId IssueId = 0;
};

TEST_F(MaterialsOnProduction, ValuesWhatTheOpenOrdersHaveNotUsedUp)
{
    QWidget& window = Open(TMenuItem::AnalizeProductionFlow, "TAAnalizeProductionFlow");
    FlushTimers();
    // 25 kg issued, 4 of 10 made use up 10 kg: 15 kg at 4,10.
    EXPECT_EQ(ListLines(window), Lines({"10-10-10-M | Materiał M | kg | 15,000 | 61,5000"}));
    EXPECT_EQ(TextOf(window, "ESum"), "61,5000");
    EXPECT_EQ(Find<QTreeView>(window, "VList").columnWidth(0), 166) << "the code's fixed width";
    Shot(window, "materials_on_production");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Materiały na produkcji", "Na dzień: ", "10-10-10-M Materiał M kg 15,000 61,5000",
                                "Razem: 61,5000", "(Pół)wyroby na produkcji", "12-12-12-P Wyrób P szt 6,000"}));
    printout.Shot("materials_on_production");

    // A reduction of the issue counts against the requirement of the line it corrects: 20 kg, of which 10 used up.
    Correct(IssueId, {Against(IssueId, 0, -5'000)});
    Press(window, Qt::Key_F5);
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"10-10-10-M | Materiał M | kg | 10,000 | 41,0000"}));

    // What the subcontractor returned made counts as produced too: 6 of 10 use up 15 kg.
    Post({.DocType = TDocType::ZPW,
          .StockId = StockOf(TStockType::WYG),
          .AgentId = AddAgent("KOOP", "Kooperant"),
          .CommisionId = Order,
          .Lines = {LineOf(Product, 2'000, 200'000)}});
    Press(window, Qt::Key_F5);
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"10-10-10-M | Materiał M | kg | 5,000 | 20,5000"}));

    // The day before the order was opened nothing lies on the floor.
    Type(window, "EDate", FormatDate(GetSystemDate() - 1));
    EXPECT_EQ(TextOf(window, "ESum"), "") << "emptied while the reload waits";
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    window.close();
}

} // namespace
