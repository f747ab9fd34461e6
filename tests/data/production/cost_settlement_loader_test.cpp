#include "core/sql/sql.h"
#include "data/production/cost_settlement_loader.h"
#include "data/production/labour_documents.h"
#include "data/production/labour_lines.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"

namespace {

using Costs = std::array<TMoney, CostColumns>;

// P's card for 1: 2,5 kg of M and 0,25 h of O. 30 kg of M bought at 4,10; an order for 10 gets 25 kg and 2,5 h
// planned, of which the work took 3 h at 36,50; 4 P received at 20,00, 3 of them sold.
class CostSettlementLoader : public DatabaseTest {
protected:
    void SetUp() override
    {
        using enum TIndexKind;
        DatabaseTest::SetUp();
        P = AddItem({.Kind = Product, .Code = "P", .Name = "Wyrób P"});
        M = AddItem({.Code = "M", .Name = "Materiał M", .Unit = "kg"});
        O = AddItem({.Kind = Operation, .Code = "O", .Name = "Operacja O", .Unit = "h", .Price = 400'000});
        AddCard(P, {{.ItemId = O, .Count = 250, .Pmr = TPmr::Employee}, {.ItemId = M, .Count = 2'500}});
        Order = AddCommision({.ProductId = P, .Count = 10'000});
        Receive(StockOf(TStockType::SUR), M, 30'000, 41'000);

        TFlowItem material = LineOf(M, 25'000);
        material.RequestId = RequestOf(Order, M);
        material.RequirementItemId = M;
        material.ConvertedCount = 25'000;
        Issue = Post(
            {.DocType = TDocType::RW, .StockId = StockOf(TStockType::SUR), .CommisionId = Order, .Lines = {material}});

        const TId opr = StockOf(TStockType::OPR);
        const TId planned = OrThrow(RegisterPR(
            {.StockId = opr, .CommisionId = Order, .Lines = LoadCardOperationsOf({.CommisionIds = {Order}})}));
        const TPRItem done{.Id = SelectValue("select max(Id) from flow where DocumentId=%d", planned),
                           .VocabularyId = O,
                           .EmployerId = AddEmployee("P01"),
                           .Count = 2'500,
                           .DefectCount = 250,
                           .Price = 400'000,
                           .WorkPrice = 365'000,
                           .Time = 10'800,
                           .Pmr = 1};
        OrThrow(RegisterRR({.DocType = TDocType::RPN, .StockId = opr, .CommisionId = Order, .Lines = {done}}));

        Post({.DocType = TDocType::PW,
              .StockId = StockOf(TStockType::WYG),
              .CommisionId = Order,
              .Lines = {LineOf(P, 4'000, 200'000)}});
        ::Issue(StockOf(TStockType::WYG), P, 3'000);
    }

    static const TDataItem& RowOf(const SettlementResult& result, TId item)
    {
        for (const TDataItem& row : result.Rows)
            if (row.Id == item)
                return row;
        throw std::runtime_error("no row of the item");
    }

    TId P = 0, M = 0, O = 0;
    TId Order = 0;
    TId Issue = 0;
};

TEST_F(CostSettlementLoader, ProductionAndSalesCarryTheOrdersMaterialsAndLabour)
{
    const SettlementResult made = LoadPeriodOutputSettlement(0, 0);
    ASSERT_EQ(made.Rows.size(), 1u);
    EXPECT_EQ(made.Rows[0].Code.trimmed(), "02-01-01-P");
    EXPECT_EQ(made.Rows[0].Count, 4'000);
    EXPECT_EQ(made.Rows[0].Cost, (Costs{410'000, 0, 0, 438'000}));
    EXPECT_EQ(made.Rows[0].Value, 800'000);
    EXPECT_EQ(LoadOrderOutputSettlement({Order}).Rows[0].Cost, made.Rows[0].Cost);

    const SettlementResult sold = LoadSalesSettlement(0, 0);
    const TDataItem& p = RowOf(sold, P);
    EXPECT_EQ(p.Count, 3'000);
    EXPECT_EQ(p.Cost, (Costs{307'500, 0, 0, 328'500}));
    EXPECT_EQ(p.Value, 600'000);
    EXPECT_TRUE(sold.Kinds.Has(TIndexKind::Product));

    const SettlementResult stock = LoadStockSettlement({StockOf(TStockType::WYG)});
    EXPECT_EQ(RowOf(stock, P).Count, 1'000);
    EXPECT_EQ(RowOf(stock, P).Cost, (Costs{102'500, 0, 0, 109'500}));
}

TEST_F(CostSettlementLoader, ShiftBreaksAndAddedCorrectionLinesCountOnce)
{
    // Breaks belong to no line; a line added by a correction corrects no line.
    for (int shift = 0; shift < 3; ++shift)
        Execute("insert into operationout set FlowId=0,TimeStart=%d,Time=600,WorkPrice=365000", shift);
    Correct(Issue, {LineOf(M, 2'000)});

    const SettlementResult issued = LoadOrderIssueSettlement({Order});
    EXPECT_EQ(RowOf(issued, M).Count, 27'000);
    EXPECT_EQ(RowOf(issued, M).Value, 1'107'000);
    EXPECT_EQ(RowOf(issued, O).Count, 3'000);
    EXPECT_EQ(RowOf(issued, O).Cost, (Costs{0, 0, 0, 1'095'000}));
}

TEST_F(CostSettlementLoader, NothingChosenNothingSettled)
{
    EXPECT_TRUE(LoadOrderIssueSettlement({}).Rows.empty());
    EXPECT_TRUE(LoadStockSettlement({}).Kinds.empty());
    EXPECT_TRUE(LoadSalesSettlement(1, 2).Rows.empty());
}

} // namespace
