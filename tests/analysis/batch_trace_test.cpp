#include "analysis/production/batch_trace_queries.h"
#include "analysis/production/stock_guide_queries.h"
#include "data/items/batches.h"
#include "entries/analyses.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QHash>

namespace {

using enum TDocType;

// A small firm's documents kept in memory: each line names its kind, its batch's receipt and its order.
struct MemoryLine {
    TId Id;
    TDocType Kind;
    TId Source = 0; // the receipt line of its batch
    TId Order = 0;
    bool Closed = false;
    bool Correction = false;
};

struct MemoryFirm {
    std::vector<MemoryLine> Lines;
    QHash<TId, TDatabaseIdArray> Issues;   // of an order
    QHash<TId, TDatabaseIdArray> Products; // of an order

    TraceRow Row(const MemoryLine& line) const
    {
        return {.FlowId = line.Id,
                .SourceFlowId = line.Source,
                .CommisionId = line.Order,
                .CommisionClosed = line.Closed,
                .MadeLot = line.Source == line.Id,
                .DocType = line.Kind,
                .IsCorrection = line.Correction};
    }

    OriginReads Origin() const
    {
        return {.Lines = [this](const TDatabaseIdArray& ids) { return Rows([&](auto& l) { return Has(ids, l.Id); }); },
                .OrderIssues = [this](const TDatabaseIdArray& orders) { return Gather(Issues, orders); }};
    }

    ForwardReads Forward() const
    {
        return {.BatchLines =
                    [this](const TDatabaseIdArray& ids) { return Rows([&](auto& l) { return Has(ids, l.Source); }); },
                .StockLeft = [](const TDatabaseIdArray&) { return std::vector<TraceRow>{}; },
                .OrderProducts = [this](const TDatabaseIdArray& orders) { return Gather(Products, orders); }};
    }

    static bool Has(const TDatabaseIdArray& ids, TId id) { return std::ranges::find(ids, id) != ids.end(); }

    std::vector<TraceRow> Rows(const std::function<bool(const MemoryLine&)>& chosen) const
    {
        std::vector<TraceRow> rows;
        for (const MemoryLine& line : Lines)
            if (chosen(line))
                rows.push_back(Row(line));
        return rows;
    }

    static TDatabaseIdArray Gather(const QHash<TId, TDatabaseIdArray>& of, const TDatabaseIdArray& orders)
    {
        TDatabaseIdArray ids;
        for (const TId order : orders) {
            const TDatabaseIdArray more = of.value(order);
            ids.insert(ids.end(), more.begin(), more.end());
        }
        return ids;
    }
};

std::string Listed(const std::vector<TraceRow>& rows)
{
    QStringList texts;
    for (const TraceRow& row : rows)
        texts << QString("%1%2%3").arg(row.Given ? "*" : "").arg(DocInfoTable[row.DocType].Symbol).arg(row.FlowId);
    return texts.join(' ').toStdString();
}

// PZ 1 of a material, issued by RW 2 to order 10, which received PW 3; WZ 4 sold the product. Order 10's product went
// back into it again by RW 5 (a cycle), and a correction 6 reduced the PW.
MemoryFirm Chain(bool closed)
{
    MemoryFirm firm;
    firm.Lines = {{1, PZ, 1}, {2, RW, 1, 10, closed}, {3, PW, 3, 10},
                  {4, WZ, 3}, {5, RW, 3, 10, closed}, {6, PW, 3, 10, false, true}};
    firm.Issues[10] = {2, 5};
    firm.Products[10] = {3};
    return firm;
}

} // namespace

TEST(BatchWalks, FollowGoodsBackAndForth)
{
    const struct {
        const char* Story;
        std::function<std::vector<TraceRow>()> Walk;
        std::string Listed;
    } cases[] = {
        {"origin of a sale stops at the product's receipt",
         [] { return WalkOrigin({4}, false, Chain(false).Origin()); }, "*WZ4 PW3"},
        {"expanded, it lists the material's receipt, and the cycle ends",
         [] { return WalkOrigin({4}, true, Chain(false).Origin()); }, "*WZ4 PZ1"},
        {"a line without a batch lists only itself",
         [] {
             return WalkOrigin({7}, true, MemoryFirm{.Lines = {{7, MW}}}.Origin());
         },
         "*MW7"},
        {"forward, an open order keeps its issues and leads on to its products",
         [] { return WalkForward({1}, Chain(false).Forward()); }, "*PZ1 RW2 PW3 WZ4 RW5 PW6"},
        {"a closed order's issues live on in its products; corrections stay",
         [] { return WalkForward({1}, Chain(true).Forward()); }, "*PZ1 PW3 WZ4 PW6"},
        {"returns and transfers are listed only on the given batches",
         [] {
             MemoryFirm firm = Chain(false);
             firm.Lines.push_back({7, PZZ, 1});
             firm.Lines.push_back({8, MMMinus, 3});
             return WalkForward({1}, firm.Forward());
         },
         "*PZ1 RW2 PZZ7 PW3 WZ4 RW5 PW6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.Walk()), c.Listed) << c.Story;
}

TEST(BatchWalks, GroupTheReceiptsOfABatch)
{
    const auto use = [](TId part, TId flow, qint64 number) {
        return BatchUse{.Part = {.Id = part, .Code = QString("P%1").arg(part)},
                        .FlowId = flow,
                        .DocumentId = number,
                        .DocType = PZ,
                        .Number = number,
                        .StockCode = "SUR"};
    };
    const std::vector<TRecordItem> rows = GroupBatchReceipts({use(1, 10, 1), use(1, 12, 3), use(2, 11, 2)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].DocNumber, "PZ/00001/SUR");
    EXPECT_EQ(rows[0].FlowIds, (TDatabaseIdArray{10, 12}));
    EXPECT_EQ(rows[1].FlowIds, TDatabaseIdArray{11});
}

TEST(BatchWalks, ConvertIntoOtherUnits)
{
    EXPECT_EQ(InOtherUnit(3'000, 1, 1'000), 3'000'000); // 3 kg are 3000 g
    EXPECT_EQ(InOtherUnit(3'000, 12, 1), 250);          // 12 in a box
    EXPECT_EQ(InOtherUnit(3'000, 0, 1), 0);             // a unit without a ratio
}

namespace {

// Product P, for 1 of which 2,5 kg of M. PZ 30 kg of M at 4,10 as batch "M/1" on shelf R1; an order for 10 gets 25 kg
// by an RW; its PW brings 4 P as batch "P/1" on shelf R2, of which a WZ sells 3. All today.
class BatchTrace : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        using enum TIndexKind;
        const TId sur = StockOf(TStockType::SUR);
        const TId wyg = StockOf(TStockType::WYG);
        P = AddItem({.Kind = Product, .Code = "P", .Name = "Wyrób P"});
        M = AddItem({.Code = "M", .Name = "Materiał M", .Unit = "kg"});
        const TId shelf1 = AddItem({.Kind = Location, .Code = "R1", .Name = "Regał 1", .Unit = ""});
        const TId shelf2 = AddItem({.Kind = Location, .Code = "R2", .Name = "Regał 2", .Unit = ""});
        AddCard(P, {{.ItemId = M, .Count = 2'500}});
        Order = AddCommision({.ProductId = P, .Count = 10'000});

        TFlowItem bought = LineOf(M, 30'000, 41'000);
        bought.PartId = OrThrow(InsertPart({.VocabularyId = M, .Code = "M/1", .PartName = "L-17"}));
        bought.LocationItemId = shelf1;
        Pz = Receive(sur, {bought});
        TFlowItem material = LineOf(M, 25'000);
        material.RequestId = RequestOf(Order, M);
        material.RequirementItemId = M;
        material.ConvertedCount = 25'000;
        Post({.DocType = RW, .StockId = sur, .CommisionId = Order, .Lines = {material}});
        TFlowItem made = LineOf(P, 4'000, 200'000);
        made.PartId = OrThrow(
            InsertPart({.VocabularyId = P, .Code = "P/1", .PartName = "W-1", .SerialNumber = "S-9", .UseTerm = Day}));
        made.LocationItemId = shelf2;
        Post({.DocType = PW, .StockId = wyg, .CommisionId = Order, .Lines = {made}});
        Wz = Issue(wyg, P, 3'000);
    }

    static TId LineOfDocument(TId documentId)
    {
        return SelectValue("select min(Id) from flow where DocumentId=%d", documentId);
    }

    const TDay Day = ToDay(2027, 6, 30);
    TId P = 0, M = 0;
    TId Order = 0;
    TId Pz = 0, Wz = 0;
};

} // namespace

TEST_F(BatchTrace, TheOriginOfASaleIsTheProductsReceiptAndExpandedTheMaterials)
{
    ExpectDialog("TAAnalizeComeFrom", [](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Dokument"), Lines({"WZ/00001/WYG", "PW/00001/WYG"}));
        EXPECT_EQ(ListCells(window, "*"), Lines({GivenMark.toStdString(), ""}));
        EXPECT_EQ(ListCells(window, "Podstawa"), Lines({"", "ZP-2600001-A"}));
        EXPECT_EQ(ListCells(window, "Partia"), Lines({"W-1", "W-1"}));
        Shot(window, "batch-origin");
        Click(window, "BtnExpand");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Dokument"), Lines({"WZ/00001/WYG", "PZ/00001/SUR"}));
        EXPECT_EQ(ListCells(window, "Partia"), Lines({"W-1", "L-17"}));
        // The given line stays on top whichever way the list is sorted.
        ClickTitle(window, "Dokument");
        ClickTitle(window, "Dokument");
        EXPECT_EQ(ListCells(window, "Dokument"), Lines({"WZ/00001/WYG", "PZ/00001/SUR"}));
        Press(window, Qt::Key_Escape);
    });
    ExecuteAnalizeComeFrom({LineOfDocument(Wz)});
}

// "Śledzenie" follows the one focused line, also one whose goods name no receipt: its trace is then empty.
TEST_F(BatchTrace, TheOriginTracesAnyOneFocusedLine)
{
    LedgerByHand = true;
    const TId sold = LineOfDocument(Wz);
    Execute("update flow set DetailId=0 where Id=%d", sold);
    ExpectDialog("TAAnalizeComeFrom", [](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Dokument"), Lines({"WZ/00001/WYG"}));
        EXPECT_TRUE(IsEnabled(window, "BtnContented"));
        ExpectDialog("TAAnalizeContented", [](QWidget& trace) {
            FlushTimers();
            EXPECT_TRUE(ListLines(trace).empty());
            Press(trace, Qt::Key_Escape);
        });
        Press(window, Qt::Key_F7);
        Press(window, Qt::Key_Escape);
    });
    ExecuteAnalizeComeFrom({sold});
}

TEST_F(BatchTrace, TheTraceOfAPurchaseFollowsTheOrderToItsProducts)
{
    const auto expectTrace = [](const Lines& documents, const Lines& where, const Lines& counts) {
        ExpectDialog("TAAnalizeContented", [=](QWidget& window) {
            FlushTimers();
            EXPECT_EQ(ListCells(window, "Dokument"), documents);
            EXPECT_EQ(ListCells(window, "Gdzie jest"), where);
            EXPECT_EQ(ListCells(window, "Ilość"), counts);
            Shot(window, "batch-trace");
            Press(window, Qt::Key_Escape);
        });
    };
    const std::string mark = GivenMark.toStdString();
    expectTrace({"PZ/00001/SUR", "RW/00001/SUR", "SUR", "PW/00001/WYG", "WZ/00001/WYG", "WYG"},
                {mark, "Produkcja", "Magazyn", "", "Odbiorca", "Magazyn"},
                {"30,000", "25,000", "5,000", "4,000", "3,000", "1,000"});
    ExecuteAnalizeContented({LineOfDocument(Pz)});

    // Once the order is closed its materials are inside its products.
    Execute("update commision set CloseDate=%d where Id=%d", GetSystemDate(), Order);
    expectTrace({"PZ/00001/SUR", "SUR", "PW/00001/WYG", "WZ/00001/WYG", "WYG"},
                {mark, "Magazyn", "", "Odbiorca", "Magazyn"}, {"30,000", "5,000", "4,000", "3,000", "1,000"});
    ExecuteAnalizeContented({LineOfDocument(Pz)});

    // A batch sold to its end keeps its portion, emptied, and so its trace.
    Issue(StockOf(TStockType::WYG), P, 1'000);
    expectTrace({"PZ/00001/SUR", "SUR", "PW/00001/WYG", "WZ/00001/WYG", "WZ/00002/WYG"},
                {mark, "Magazyn", "", "Odbiorca", "Odbiorca"}, {"30,000", "5,000", "4,000", "3,000", "1,000"});
    ExecuteAnalizeContented({LineOfDocument(Pz)});
}

// Goods sent to a contractor come back on a ZPW of the order, which the trace follows as it does a PW.
TEST_F(BatchTrace, AContractorsReceiptCarriesTheTraceOn)
{
    LedgerByHand = true;
    const TId zpw = Written(ZPW, StockOf(TStockType::WYG), P, 1'000, 200'000);
    Execute("update flow set Kind=0 where DocumentId=%d", zpw);
    Execute("insert into documentcommision set DocumentId=%d, CommisionId=%d", zpw, Order);
    const TDatabaseIdArray products = SelectAll<TId>("select F.Id from flow F join document Q on Q.Id=F.DocumentId"
                                                     " where Q.DocType in (%d,%d) order by F.Id",
                                                     PW, ZPW);
    EXPECT_EQ(DatabaseForwardReads().OrderProducts({Order}), products);
    ASSERT_EQ(products.size(), 2u);
}

TEST_F(BatchTrace, TheSearchListsTheBatchesOfAnItemAndTracesThem)
{
    QWidget& window = Open(TMenuItem::AnalizePart, "TAAnalizePart");
    EXPECT_TRUE(ListLines(window).empty());
    ChooseEntry(window, "EItem", "02-01-01-P");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "CItemName"), "Wyrób P");
    EXPECT_EQ(ListLines(window), Lines({"P/1 | W-1 | S-9 | 2027-06-30 | " + FormatDate(GetSystemDate()).toStdString() +
                                        " | PW/00001/WYG"}));
    Shot(window, "batch-search");
    FocusRow(window, "P/1");
    ExpectDialog("TAAnalizeComeFrom", [](QWidget& origin) {
        FlushTimers();
        // A receipt of a product leads through its order's issues to the materials' receipts.
        EXPECT_EQ(ListCells(origin, "Dokument"), Lines({"PW/00001/WYG", "PZ/00001/SUR"}));
        Press(origin, Qt::Key_Escape);
    });
    Press(window, Qt::Key_F6);
    ExpectDialog("TAAnalizeContented", [](QWidget& trace) {
        FlushTimers();
        EXPECT_EQ(ListCells(trace, "Dokument"), Lines({"PW/00001/WYG", "WZ/00001/WYG", "WYG"}));
        Press(trace, Qt::Key_Escape);
    });
    Press(window, Qt::Key_F7);
    // A period that ends before it starts holds no batch, and this window gives no warning for it.
    Type(window, "EFrDate", FormatDate(GetSystemDate()));
    Type(window, "EToDate", FormatDate(GetSystemDate() - 1));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_TRUE(IsValid(window, "EToDate"));
}

TEST_F(BatchTrace, TheGuidePrintsWhereToTakeEachBatchFrom)
{
    // 12 pieces in a box.
    Execute("insert into recount set VocabularyId=%d, Pos=1, UnitId=(select Id from unit where Code='kg'),"
            " Nominator=12, Denominator=1",
            P);
    const Printout printout = CatchPrintout([&] { PrintDocumentGuide(Wz); });
    EXPECT_TRUE(
        printout.Reads({"Przewodnik magazynowy WZ/00001/WYG", "Indeks Nazwa J.m. Ilość", "02-01-01-P Wyrób P szt 3,000",
                        "kg 0,250", "Lokalizacja: 08-01-01-R2 (Regał 2)", "Numer partii: W-1", "Numer serii: S-9",
                        "Data przydatności: 2027-06-30", "Źródło: PW/00001/WYG"}));
    printout.Shot("stock-guide");

    // A correction is titled by its own number; a document without lines prints nothing.
    const TId correction = Correct(Wz, {Against(Wz, 0, -1'000)});
    EXPECT_TRUE(CatchPrintout([&] { PrintDocumentGuide(correction); }).Reads({"Przewodnik magazynowy KOR/00001/WYG"}));
    LedgerByHand = true;
    const TId empty = Insert("insert into document set StockId=%d, DocType=%d, Number=77, RegDate=%d",
                             StockOf(TStockType::WYG), WZ, GetSystemDate());
    EXPECT_TRUE(LoadStockGuide(empty).empty());
}
