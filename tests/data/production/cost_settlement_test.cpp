#include "data/production/cost_settlement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr int Material = 0;
constexpr int SemiProduct = 1;
constexpr int Product = 2;
constexpr int Goods = 3;
constexpr int Operation = 6;
constexpr int OwnService = 7;

// A small firm: M a material, S a semi-product, P a product, G goods, O an operation and U an own service.
constexpr TId M = 1, S = 2, P = 3, G = 4, O = 5, U = 6;

struct Story {
    SettlementInput Input;

    Story& Line(TId id, TId item, int kind, TDocType type, TQuantity count, TMoney price, TId order = 0, TId batch = 0)
    {
        Input.Lines.push_back({.Id = id,
                               .ItemId = item,
                               .Kind = kind,
                               .DocType = type,
                               .HasDocument = true,
                               .CommisionId = order,
                               .SourceBatchId = batch,
                               .Count = count,
                               .Price = price});
        if (batch != 0)
            Input.Batches.try_emplace(batch);
        return *this;
    }
    Story& Labour(TId id, int order, TMoney value, TQuantity count, bool correction = false)
    {
        Line(id, O, Operation, TDocType::RPN, 1'000, 0, order);
        Input.Lines.back().WorkValue = value;
        Input.Lines.back().WorkCount = count;
        Input.Lines.back().Correction = correction;
        return *this;
    }
    Story& Order(TId id, TQuantity planned)
    {
        Input.Orders[id] = planned;
        return *this;
    }
    Story& Settle(std::vector<TId> lines)
    {
        Input.Given = std::move(lines);
        for (const auto& [id, kind] :
             {std::pair{M, Material}, {S, SemiProduct}, {P, Product}, {G, Goods}, {O, Operation}, {U, OwnService}})
            Input.Items[id] = {id, QString("0%1").arg(id), QString("I%1").arg(id), "szt", kind};
        return *this;
    }

    const TDataItem& Row(TId item) const
    {
        for (const TDataItem& row : Result.Rows)
            if (row.Id == item)
                return row;
        throw std::runtime_error("no row");
    }
    Story& Run()
    {
        Result = SettleCosts(Input);
        return *this;
    }
    SettlementResult Result;
};

using Costs = std::array<TMoney, CostColumns>;

TEST(CostSettlement, ReceiptsShareTheOrdersCostsAndCarryThemToTheirSales)
{
    // 1000,00 of material on an order for 100; receipts of 40 and 60; 10 sold from the first receipt's batch.
    Story story;
    story.Order(7, 100'000)
        .Line(1, M, Material, TDocType::RW, 250'000, 40'000, 7)
        .Line(2, P, Product, TDocType::PW, 40'000, 20'000, 7, 100)
        .Line(3, P, Product, TDocType::PW, 60'000, 20'000, 7, 101)
        .Line(4, P, Product, TDocType::WZ, 10'000, 20'000, 0, 100);

    story.Settle({2, 3}).Run();
    EXPECT_EQ(story.Row(P).Count, 100'000);
    EXPECT_EQ(story.Row(P).Cost, (Costs{10'000'000, 0, 0, 0}));
    EXPECT_EQ(story.Row(P).Value, 2'000'000);

    story.Settle({4}).Run();
    EXPECT_EQ(story.Row(P).Cost, (Costs{1'000'000, 0, 0, 0}));
    EXPECT_EQ(story.Row(P).Value, 200'000);
}

TEST(CostSettlement, WalkThroughFiguresOfOneOrder)
{
    // 25 kg at 4,10 and 3 h of labour at 36,50 on an order for 10; 4 received at 20,00, 3 of them sold.
    Story story;
    story.Order(7, 10'000)
        .Line(1, M, Material, TDocType::RW, 25'000, 41'000, 7)
        .Labour(2, 7, 1'095'000, 3'000)
        .Line(3, P, Product, TDocType::PW, 4'000, 200'000, 7, 100)
        .Line(4, P, Product, TDocType::WZ, 3'000, 200'000, 0, 100);
    story.Settle({3}).Run();
    EXPECT_EQ(story.Row(P).Cost, (Costs{410'000, 0, 0, 438'000}));
    EXPECT_EQ(story.Row(P).Value, 800'000);
    story.Settle({4}).Run();
    EXPECT_EQ(story.Row(P).Cost, (Costs{307'500, 0, 0, 328'500}));
    EXPECT_EQ(story.Row(P).CostSum(), 636'000);
    EXPECT_EQ(story.Row(P).Value, 600'000);
    story.Settle({2}).Run();
    EXPECT_EQ(story.Row(O).Count, 3'000) << "the worked time in the operation's unit";
    EXPECT_EQ(story.Row(O).Value, 1'095'000);
    EXPECT_EQ(story.Row(O).Cost, (Costs{0, 0, 0, 1'095'000}));
}

TEST(CostSettlement, PurchasedGoodsAreCostedAtTheFirstSaleOfTheirBatch)
{
    Story story;
    story.Line(1, G, Goods, TDocType::WZ, 2'000, 50'000, 0, 100)
        .Line(2, G, Goods, TDocType::WZ, 3'000, 70'000, 0, 100)
        .Line(3, G, Goods, TDocType::WZZ, 1'000, 70'000, 0, 100);
    story.Settle({1, 2, 3}).Run();
    // 10,00 for 2; the next 3 at 5,00 each, the return of 1 at -5,00.
    EXPECT_EQ(story.Row(G).Count, 4'000);
    EXPECT_EQ(story.Row(G).Value, 100'000 + 210'000 - 70'000);
    EXPECT_EQ(story.Row(G).Cost, (Costs{100'000 + 150'000 - 50'000, 0, 0, 0}));
}

TEST(CostSettlement, SemiProductsPassTheirOrdersCostsInTheSameColumns)
{
    // Order A makes 2 S from material and labour; order B uses both S and makes 1 P.
    Story story;
    story.Order(7, 2'000)
        .Order(8, 1'000)
        .Line(1, M, Material, TDocType::RW, 10'000, 10'000, 7)
        .Labour(2, 7, 50'000, 1'000)
        .Line(3, S, SemiProduct, TDocType::PW, 2'000, 0, 7, 100)
        .Line(4, S, SemiProduct, TDocType::RW, 2'000, 0, 8, 100)
        .Labour(5, 8, 30'000, 1'000)
        .Line(6, P, Product, TDocType::PW, 1'000, 0, 8, 101);
    story.Settle({6}).Run();
    EXPECT_EQ(story.Row(P).Cost, (Costs{100'000, 0, 0, 80'000}));
}

TEST(CostSettlement, ReceiptsBeyondThePlanAndEmptyBatchesDivideByNothing)
{
    // Planned 1, received 1 then 1 more: the second receipt takes what is left, not a share of nothing.
    Story story;
    story.Order(7, 1'000)
        .Line(1, M, Material, TDocType::RW, 1'000, 100'000, 7)
        .Line(2, P, Product, TDocType::PW, 1'000, 0, 7, 100)
        .Line(3, M, Material, TDocType::RW, 1'000, 30'000, 7)
        .Line(4, P, Product, TDocType::PW, 1'000, 0, 7, 101)
        .Line(5, P, Product, TDocType::PW, -1'000, 0, 7, 102)
        .Line(6, G, Goods, TDocType::WZ, 0, 10'000, 0, 103);
    story.Settle({2, 4, 5, 6}).Run();
    EXPECT_EQ(story.Row(P).Count, 1'000);
    EXPECT_EQ(story.Row(P).Cost, (Costs{130'000, 0, 0, 0}));
    EXPECT_EQ(story.Row(G).Cost, (Costs{}));
}

TEST(CostSettlement, ReturnsCorrectionsAndOwnServices)
{
    Story story;
    story.Order(7, 1'000)
        .Labour(1, 7, 40'000, 1'000)
        .Labour(2, 7, -10'000, -250, true)
        .Line(3, U, OwnService, TDocType::SU, 2'000, 15'000)
        .Line(4, P, Product, TDocType::PW, 1'000, 0, 7, 100);
    story.Settle({1, 2, 3, 4}).Run();
    EXPECT_EQ(story.Row(O).Count, 750);
    EXPECT_EQ(story.Row(O).Value, 30'000);
    EXPECT_EQ(story.Row(U).Value, 30'000);
    EXPECT_EQ(story.Row(U).Cost, (Costs{}));
    EXPECT_EQ(story.Row(P).Cost, (Costs{0, 0, 0, 30'000}));
    EXPECT_TRUE(story.Result.Kinds.Has(TIndexKind::OwnService));
    EXPECT_FALSE(story.Result.Kinds.Has(TIndexKind::Goods));
}

TEST(CostSettlement, StockShowsWhatIsLeftOfEachBatch)
{
    Story story;
    story.Order(7, 4'000)
        .Line(1, M, Material, TDocType::RW, 10'000, 16'000, 7)
        .Line(2, P, Product, TDocType::PW, 4'000, 50'000, 7, 100)
        .Line(3, G, Goods, TDocType::PZ, 5'000, 20'000, 0, 101);
    story.Input.Batches[101] = {G, 20'000};
    story.Input.Stock = {{100, 1'000}, {101, 2'000}};
    story.Input.StockMode = true;
    story.Settle({2, 3}).Run();
    EXPECT_EQ(story.Row(P).Count, 1'000);
    EXPECT_EQ(story.Row(P).Value, 50'000);
    EXPECT_EQ(story.Row(P).Cost, (Costs{40'000, 0, 0, 0}));
    // The PZ line, settled itself, gave its batch its own value as its cost.
    EXPECT_EQ(story.Row(G).Count, 2'000);
    EXPECT_EQ(story.Row(G).Value, 40'000);
    EXPECT_EQ(story.Row(G).Cost, (Costs{40'000, 0, 0, 0}));
}

TEST(CostSettlement, InvoicedItemsJoinInItemOrder)
{
    SettlementResult result{.Rows = {{.Id = 3, .Count = 1'000}}};
    MergeInvoiceNet(result, {{{2, "A", "A", "szt", Goods}, 5'000}, {{3, "B", "B", "szt", Product}, 7'000}});
    ASSERT_EQ(result.Rows.size(), 2u);
    EXPECT_EQ(result.Rows[0].Id, 2);
    EXPECT_EQ(result.Rows[0].InvoiceNet, 5'000);
    EXPECT_EQ(result.Rows[1].InvoiceNet, 7'000);
    EXPECT_EQ(result.Rows[1].Count, 1'000);
    EXPECT_TRUE(result.Kinds.Has(TIndexKind::Goods));
}

TEST(CostSettlement, NoLinesNoRows)
{
    EXPECT_TRUE(SettleCosts({}).Rows.empty());
    EXPECT_TRUE(SettleCosts({}).Kinds.empty());
}

} // namespace
