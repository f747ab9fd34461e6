#include "core/definitions/fixed_texts.h"
#include "data/documents/document_header.h"
#include "data/documents/portions.h"
#include "ledger_test.h"

namespace {

using LedgerValuation = LedgerTest;

TEST_F(LedgerValuation, APriceCorrectionOfGoodsThatAreGoneLeavesTheIssueAsItWas)
{
    const TId first = Receive(Stock, Item, 10'000, 100'000);
    Receive(Stock, Item, 5'000, 123'457);
    const TId issue = Issue(Stock, Item, 12'500);
    const TId correction = Correct(first, {Against(first, 0, -10'000), LineOf(Item, 10'000, 110'000)});

    // The first receipt is reduced to nothing, and what was issued of it stays at its old price.
    constexpr FlowRowKind Took = FlowRowKind::TookFromPortion;
    EXPECT_EQ(BookedRows(),
              (std::vector<BookedRow>{
                  {.Id = 1, .DocumentId = 1, .Count = 10'000, .Price = 100'000, .DetailId = 1},
                  Whole({.Id = 2, .DocumentId = 2, .Count = 5'000, .Price = 123'457, .DetailId = 2}),
                  Whole({.Id = 3, .DocumentId = 3, .Count = 10'000, .Price = 100'000, .DetailId = 1, .Kind = Took}),
                  Whole({.Id = 4,
                         .DocumentId = 3,
                         .Count = 2'500,
                         .Price = 123'457,
                         .Difference = 1,
                         .DetailId = 2,
                         .Kind = Took}),
                  Whole({.Id = 5, .DocumentId = 4, .DoqumentId = 1, .Count = 10'000, .Price = 110'000, .DetailId = 3}),
                  Whole({.Id = 6,
                         .DocumentId = 4,
                         .ReferenceId = 1,
                         .Count = -10'000,
                         .Price = 100'000,
                         .Difference = -100'000,
                         .DetailId = 3,
                         .Kind = Took}),
              }));
    EXPECT_EQ(Rows("select Id,Count,Price from content"), Texts{"2|2500|123457"});
    EXPECT_EQ(Rows("select Id,ContentId,FlowId,Count from detail order by Id"),
              (Texts{"1|0|1|0", "2|2|2|2500", "3|0|5|0"}));
    EXPECT_EQ(Rows("select DocumentId,ReferenceId from documentreference"), Texts{"4|1"});
    EXPECT_EQ(Rows("select FlowId,OrderId,Price from ordercontent order by FlowId"), (Texts{"3|0|0", "4|0|0"}));
    EXPECT_EQ(LinesValue(LoadDocumentFlowList({issue}, TFlowMode::Actual)), 1'308'643);
    EXPECT_EQ(LinesValue(LoadDocumentFlowList({correction}, TFlowMode::Registered)), 100'000);
    EXPECT_EQ(StockValueOf(Stock, Item), 308'643);
    EXPECT_EQ(RecordPriceOf(Item), 110'000);
    EXPECT_EQ(GetDocumentNumber(correction), "KOR/00001/SUR");
}

// One story under each method: 10 at 10.00 and 5 at 13.00 come in; 12 are sold; 2 of the first row come back; the
// first receipt is repriced to 11.00; what is left is sold. The record price is 7.00 to begin with.
struct Story {
    const char* Name;
    TValuation Method;
    Texts Issued;
    Texts AfterReturn;
    Texts AfterRepricing;
    TMoney Deviation;
    Texts IssuedLast;
    TMoney RecordPrice;
};

const Story Stories[] = {
    // The returned 2 are still of the first delivery, so they are repriced; the 8 that are gone are not.
    {"Fifo",
     TValuation::Fifo,
     {"10000|100000", "2000|130000"},
     {"3000|130000", "2000|100000"},
     {"3000|130000", "2000|110000"},
     -80'000,
     {"3000|130000", "2000|110000"},
     110'000},
    // The returned 2 are of the second delivery; 3 of the first were left.
    {"Lifo",
     TValuation::Lifo,
     {"5000|130000", "7000|100000"},
     {"3000|100000", "2000|130000"},
     {"2000|130000", "3000|110000"},
     -70'000,
     {"3000|110000", "2000|130000"},
     110'000},
    // 165 / 15 = 11; then (55 + 110 - 20) / 13 = 11.1538 and (144.9994 - 80) / 5 = 12.9999.
    {"Average",
     TValuation::WeightedAverage,
     {"10000|110000", "2000|110000"},
     {"5000|110000"},
     {"5000|129999"},
     -5,
     {"3000|129999", "2000|129999"},
     110'000},
    {"RecordPrice",
     TValuation::RegisteredPrice,
     {"10000|70000", "2000|70000"},
     {"3000|70000", "2000|70000"},
     {"3000|70000", "2000|70000"},
     0,
     {"3000|70000", "2000|70000"},
     70'000},
};

void PrintTo(const Story& story, std::ostream* out)
{
    *out << story.Name;
}

class LedgerStory : public LedgerTest, public testing::WithParamInterface<Story> {};

TEST_P(LedgerStory, EndsWithAnEmptyWarehouseWorthNothing)
{
    const Story& story = GetParam();
    SetValuation(TIndexKind::RawMaterial, story.Method);
    const TId item = AddItem({.Price = 70'000});

    const TId first = Receive(Stock, item, 10'000, 100'000);
    Receive(Stock, item, 5'000, 130'000);
    const TId issue = Issue(Stock, item, 12'000);
    EXPECT_EQ(RowsOf(issue), story.Issued);

    Post({.DocType = PZZ, .StockId = Stock, .AgentId = Receiver, .Lines = {Against(issue, 0, 2'000)}});
    EXPECT_EQ(LotsOf(Stock, item), story.AfterReturn);

    Correct(first, {Against(first, 0, -10'000), LineOf(item, 10'000, 110'000)});
    EXPECT_EQ(LotsOf(Stock, item), story.AfterRepricing);
    EXPECT_EQ(SelectValue("select sum(Difference) from flow"), story.Deviation);
    EXPECT_EQ(RowsOf(issue), story.Issued);

    EXPECT_EQ(RowsOf(Issue(Stock, item, 5'000)), story.IssuedLast);
    EXPECT_EQ(LotsOf(Stock, item), Texts{});
    EXPECT_EQ(SelectValue("select sum(if(DocType=%d,-1,1)*floor(0.001*Count*Price+0.5)+Difference) from flow F "
                          "join document D on D.Id=F.DocumentId",
                          WZ),
              0);
    EXPECT_EQ(RecordPriceOf(item), story.RecordPrice);
}

INSTANTIATE_TEST_SUITE_P(Methods, LedgerStory, testing::ValuesIn(Stories),
                         [](const auto& story) { return story.param.Name; });

TEST_F(LedgerValuation, TheAverageIsRoundedAndNeverGoesBelowZero)
{
    SetValuation(TIndexKind::RawMaterial, TValuation::WeightedAverage);
    Receive(Stock, Item, 2'000, 10'000);
    const TId dear = Receive(Stock, Item, 1'000, 1'000'001);
    EXPECT_EQ(LotsOf(Stock, Item), Texts{"3000|340000"}); // 102.0001 / 3
    EXPECT_EQ(Rows("select Difference from flow where DocumentId=%d", dear), Texts{"-1"});

    Issue(Stock, Item, 1'000);
    const TId back = Post({.DocType = WZZ, .StockId = Stock, .AgentId = Supplier, .Lines = {Against(dear, 0, 1'000)}});
    EXPECT_EQ(RowsOf(back), Texts{"1000|1000001"});
    EXPECT_EQ(LotsOf(Stock, Item), Texts{"1000|340000"}); // 68 less 100 would be negative
}

TEST_F(LedgerValuation, AReturnToTheSupplierTakesItsOwnDeliveryThenOthersAtItsPriceOnly)
{
    Receive(Stock, Item, 2'000, 50'000);
    Receive(Stock, Item, 9'000, 60'000);
    const TId own = Receive(Stock, Item, 5'000, 50'000);
    Issue(Stock, {{.VocabularyId = Item, .Count = 3'000, .DetailId = 3}});

    TDocument back{.DocType = WZZ, .StockId = Stock, .AgentId = Supplier, .Lines = {Against(own, 0, 5'000)}};
    EXPECT_EQ(RefusalOf(TryPost(back)), TotalQuantityExceededText);
    back.Lines[0].Count = 3'000;
    const TId id = Post(back);
    EXPECT_EQ(Rows("select DetailId,Count from flow where DocumentId=%d order by Id", id), (Texts{"3|2000", "1|1000"}));

    // Taking the return back opens the receipt's row again.
    Correct(id, {Against(id, 0, -500)});
    EXPECT_EQ(LoadDocumentFlowList({own}, TFlowMode::Disposed).at(0).DisposedCount, 2'500);
}

TEST_F(LedgerValuation, ATransferKeepsPricesAndOriginAndPlacesTheGoods)
{
    const TId shelf = AddItem({.Kind = TIndexKind::Location, .Code = "R1", .Unit = ""});
    const TId batch = Insert("insert into part set VocabularyId=%d, Code='P', PartName='Wytop 7'", Item);
    Post({.DocType = PZ,
          .StockId = Stock,
          .AgentId = Supplier,
          .Extention = "FV 9",
          .Lines = {{.VocabularyId = Item, .Count = 10'000, .Price = 123'456, .PartId = batch}}});
    Receive(Stock, Item, 5'000, 130'001);

    const RegisteredDocument pair = OrThrow(RegisterMM({
        .DocType = MMMinus,
        .StockId = Stock,
        .TargetStockId = OtherStock,
        .Lines = {{.VocabularyId = Item, .Count = 12'500, .Price = -1, .LocationItemId = shelf}},
    }));

    EXPECT_EQ(GetDocumentNumber(pair.Id), "MM-/00001/SUR");
    EXPECT_EQ(GetDocumentNumber(pair.PartnerId), "MM+/00001/BRA");
    EXPECT_EQ(GetDocumentHeader(pair.PartnerId)->TargetStockId, Stock);
    EXPECT_EQ(RowsOf(pair.Id), (Texts{"10000|123456", "2500|130001"}));
    EXPECT_EQ(RowsOf(pair.PartnerId), RowsOf(pair.Id));
    EXPECT_EQ(StockValueOf(OtherStock, Item), 1'559'563);

    const TDetailContentItem moved = LoadDetailContentList(OtherStock, Item).at(0);
    EXPECT_EQ((Texts{moved.StockCode, moved.DocumentText, moved.SourceText, moved.PartName, moved.LocationText}),
              (Texts{"BRA", "PZ/00001/SUR", "Hurtownia Dostawca (FV 9)", "Wytop 7", "08-01-01-R1"}));
    EXPECT_EQ(LoadDetailLookup(moved.DetailId),
              (LookupList{{3, "C", "PZ/00001/SUR\tHurtownia Dostawca (FV 9)\t08-01-01-R1\tWytop 7"}}));
    EXPECT_EQ(LoadDetailContentList(0, Item).size(), 3u);
}

TEST_F(LedgerValuation, ATransferWithinOneWarehouseDoesNotTakeItsOwnArrivals)
{
    SetValuation(TIndexKind::RawMaterial, TValuation::Lifo);
    Receive(Stock, {LineOf(Item, 1'000, 10'000), LineOf(Item, 1'000, 20'000)});
    const TId id = Post({.DocType = MMMinus,
                         .StockId = Stock,
                         .TargetStockId = Stock,
                         .Lines = {LineOf(Item, 1'000), LineOf(Item, 1'000)}});
    EXPECT_EQ(RowsOf(id), (Texts{"1000|20000", "1000|10000"}));
}

TEST_F(LedgerValuation, AServiceIsSoldAtItsRecordPriceWithoutStock)
{
    const TId service = AddItem({.Kind = TIndexKind::OwnService, .Price = 450'000});
    const TId id = Post({.DocType = SU,
                         .StockId = StockOf(TStockType::USL),
                         .AgentId = Receiver,
                         .Lines = {LineOf(service, 3'000, 1)}});
    Correct(id, {Against(id, 0, -1'000)});
    EXPECT_EQ(Rows("select ActualCount,Price,Kind from flow order by Id"), (Texts{"2000|450000|2", "-1000|450000|2"}));
}

} // namespace
