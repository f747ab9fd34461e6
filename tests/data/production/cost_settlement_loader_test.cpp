#include "core/sql/sql.h"
#include "data/production/cost_settlement_loader.h"
#include "support/cost_walk_through.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"

namespace {

using Costs = std::array<TMoney, CostColumns>;

class CostSettlementLoader : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const CostWalkThrough walk = MakeCostWalkThrough();
        P = walk.P;
        M = walk.M;
        O = walk.O;
        Order = walk.Order;
        Issue = walk.Issue;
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

TEST_F(CostSettlementLoader, SalesOnSeveralDocumentsShareTheirReceiptsCosts)
{
    // The last P sold on a document of its own: both sales go back to the one receipt line, read once for both.
    ::Issue(StockOf(TStockType::WYG), P, 1'000);

    const TDataItem& p = RowOf(LoadSalesSettlement(0, 0), P);
    EXPECT_EQ(p.Count, 4'000);
    EXPECT_EQ(p.Value, 800'000);
    EXPECT_EQ(p.Cost, (Costs{410'000, 0, 0, 438'000}));
    EXPECT_TRUE(LoadStockSettlement({StockOf(TStockType::WYG)}).Rows.empty());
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

// One P received into the complaints warehouse after the 4: the period's production leaves it out, the order's takes
// it with a sixth of what the order had left, 615,00 of material and 657,00 of labour.
TEST_F(CostSettlementLoader, ReceiptsIntoComplaintsCountForTheOrderOnly)
{
    Post({.DocType = TDocType::PW,
          .StockId = StockOf(TStockType::REK),
          .CommisionId = Order,
          .Lines = {LineOf(P, 1'000, 200'000)}});

    EXPECT_EQ(RowOf(LoadPeriodOutputSettlement(0, 0), P).Count, 4'000);
    const TDataItem& made = RowOf(LoadOrderOutputSettlement({Order}), P);
    EXPECT_EQ(made.Count, 5'000);
    EXPECT_EQ(made.Value, 1'000'000);
    EXPECT_EQ(made.Cost, (Costs{410'000 + 102'500, 0, 0, 438'000 + 109'500}));
}

// Goods sold and invoiced with 12,5 % off 3,33: 2,91 a unit, 7,28 for 2,5. A tool sold from the tools warehouse is
// only invoiced; an own service is sold at its record price and carries no cost; a pro forma invoices nothing.
TEST_F(CostSettlementLoader, SalesOfThePeriodWithTheNetInvoiced)
{
    const TId buyer = AddAgent("ALFA");
    const TId g = AddItem({.Kind = TIndexKind::Goods, .Code = "G"});
    const TId h = AddItem({.Kind = TIndexKind::Tool, .Code = "H"});
    const TId u = AddItem({.Kind = TIndexKind::OwnService, .Code = "U", .Price = 15'000});
    const TId k = AddItem({.Kind = TIndexKind::Goods, .Code = "K"});
    const TId wz = DeliverGoods(buyer, {{g, 2'500, 33'300, 125}});
    Registered(InvoiceFor(buyer, {wz}));
    const TId tools = StockOf(TStockType::NAR);
    Receive(tools, h, 1'000, 20'000);
    const TId toolSale =
        Post({.DocType = TDocType::WZ, .StockId = tools, .AgentId = buyer, .Lines = {LineOf(h, 1'000, 20'000)}});
    Execute("update ordercontent M join flow F on F.Id=M.FlowId set M.Price=30000 where F.DocumentId=%d", toolSale);
    Registered(InvoiceFor(buyer, {toolSale}));
    Post({.DocType = TDocType::SU,
          .StockId = StockOf(TStockType::USL),
          .AgentId = buyer,
          .Lines = {LineOf(u, 2'000, 15'000)}});
    Registered(InvoiceFor(buyer, {DeliverGoods(buyer, {{k, 1'000, 10'000}})}, TInvoiceType::FP));
    const TDay day = SelectValue<TDay>("select RegDate from document where Id=%d", wz);

    const SettlementResult sold = LoadSalesSettlement(day, day);
    EXPECT_EQ(RowOf(sold, g).Count, 2'500);
    EXPECT_EQ(RowOf(sold, g).Value, 25'000);
    EXPECT_EQ(RowOf(sold, g).Cost, (Costs{25'000, 0, 0, 0}));
    EXPECT_EQ(RowOf(sold, g).InvoiceNet, 72'800);
    EXPECT_EQ(RowOf(sold, h).Count, 0);
    EXPECT_EQ(RowOf(sold, h).Cost, Costs{});
    EXPECT_EQ(RowOf(sold, h).InvoiceNet, 30'000);
    EXPECT_TRUE(sold.Kinds.Has(TIndexKind::Tool));
    EXPECT_EQ(RowOf(sold, u).Value, 30'000);
    EXPECT_EQ(RowOf(sold, u).Cost, Costs{});
    EXPECT_EQ(RowOf(sold, k).InvoiceNet, 0);
    EXPECT_TRUE(LoadSalesSettlement(day + 1, 0).Rows.empty());
    EXPECT_TRUE(LoadSalesSettlement(0, day - 1).Kinds.empty());
}

TEST_F(CostSettlementLoader, NothingChosenNothingSettled)
{
    EXPECT_TRUE(LoadOrderIssueSettlement({}).Rows.empty());
    EXPECT_TRUE(LoadStockSettlement({}).Kinds.empty());
    EXPECT_TRUE(LoadSalesSettlement(1, 2).Rows.empty());
}

} // namespace
