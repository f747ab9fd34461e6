#include "core/definitions/fixed_texts.h"
#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "ledger_test.h"

namespace {

class LedgerStocktaking : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        Receive(Stock, {LineOf(Item, 10'000, 123'456), LineOf(Item, 2'500, 130'001)});
    }

    Result<TId> Count(TId detailId, TQuantity count, TMoney price = 0) const
    {
        return InsertRemanentEntry(
            {.StockId = Stock, .VocabularyId = Item, .Count = count, .Price = price, .DetailId = detailId});
    }

    TDocument Differences(TDocType kind) const
    {
        return {.DocType = kind, .StockId = Stock, .Lines = LoadRemanentLines(Stock, kind)};
    }

    static Texts Entries() { return Rows("select DetailId,Count from remanent order by Id"); }
};

TEST_F(LedgerStocktaking, ShortagesAndSurplusesAreBookedAndTheItemMovesAgain)
{
    OrThrow(Count(1, 9'250));
    OrThrow(Count(0, 333, 25'000));
    Receive(OtherStock, Item, 1'000, 10'000);
    const TDocument scrap{.DocType = PZL, .StockId = Stock, .Lines = {LineOf(Item, 1)}};
    // An issue, a receipt and a transfer in, each read the item's counted entries their own way.
    for (const TDocument& blocked :
         {scrap, TDocument{.DocType = PK, .StockId = Stock, .Lines = {LineOf(Item, 1'000, 10'000)}},
          TDocument{.DocType = MMMinus, .StockId = OtherStock, .TargetStockId = Stock, .Lines = scrap.Lines}})
        EXPECT_EQ(RefusalOf(TryPost(blocked)), StocktakingInProgressText)
            << DocInfoTable[blocked.DocType].Symbol.toStdString();

    const TDocument differences = Differences(INW);
    EXPECT_EQ(LinesValue(differences.Lines), -84'267);
    EXPECT_EQ(differences.Lines.at(0).ConvertedCount, 10'000);
    const TId id = Post(differences);

    EXPECT_EQ(GetDocumentNumber(id), "INW/00001/SUR");
    EXPECT_EQ(RowsOf(id), (Texts{"-750|123456", "333|25000"}));
    EXPECT_EQ(StockValueOf(Stock, Item), 1'475'296);
    EXPECT_EQ(RecordPriceOf(Item), 25'000);
    EXPECT_EQ(Entries(), Texts{});
    EXPECT_TRUE(Succeeded(TryPost(scrap)));
}

TEST_F(LedgerStocktaking, AnItemNobodyCountedBlocksAnInwAndIsLeftOutOfARem)
{
    const TId uncounted = AddItem();
    Receive(Stock, uncounted, 4'000, 10'000);
    OrThrow(MarkRemanentPortionMissing(2));

    EXPECT_EQ(Differences(REM).Lines.size(), 1u);
    const TDocument inventory = Differences(INW);
    EXPECT_TRUE(inventory.Lines.at(1).NotCompared);
    EXPECT_EQ(inventory.Lines.at(1).Count, -4'000);
    EXPECT_EQ(RefusalOf(TryPost(inventory)), "Przynajmniej jeden indeks nie został spisany");

    OrThrow(AcceptRemanentItem(Stock, uncounted));
    EXPECT_EQ(RowsOf(Post(Differences(INW))), Texts{"-2500|130001"});
}

TEST_F(LedgerStocktaking, DifferencesAreRefusedWhenTheCountChangedOrReservedGoodsAreMissing)
{
    OrThrow(Count(1, 9'000));
    const TDocument stale = Differences(REM);
    OrThrow(Count(2, 2'000));
    EXPECT_EQ(RefusalOf(TryPost(stale)), RemanentChangedText);

    AddReservation({.OrderId = 1, .ExStockId = Stock, .VocabularyId = Item, .Count = 11'001});
    EXPECT_EQ(RefusalOf(TryPost(Differences(REM))), StockShortageText);
    EXPECT_EQ(Entries(), (Texts{"1|-1000", "2|-500"}));
}

TEST_F(LedgerStocktaking, APortionHasOneEntryThatHoldsItsDifference)
{
    EXPECT_EQ(RefusalOf(Count(1, 10'001)), "Przekroczono maksymalną ilość");
    const TId replaced = OrThrow(Count(1, 8'000));
    const TId entry = OrThrow(Count(1, 7'000));
    OrThrow(Count(2, 2'500));
    OrThrow(Count(0, 3'000, 25'000));
    OrThrow(MarkRemanentPortionMissing(0));
    EXPECT_EQ(Entries(), (Texts{"1|-3000", "2|0", "0|3000"}));

    EXPECT_EQ(RefusalOf(UpdateRemanentEntry({.Id = replaced})), "Rekord został skasowany");
    EXPECT_EQ(RefusalOf(UpdateRemanentEntry({.Id = entry, .PartId = 9})), "Podana partia została skasowana");
    OrThrow(UpdateRemanentEntry({.Id = entry, .Count = 9'000}));
    OrThrow(AcceptRemanentItem(Stock, Item));
    EXPECT_EQ(Entries(), (Texts{"1|-1000", "0|3000", "0|0"}));
    EXPECT_EQ(LoadRemanentEntryList(Stock, Item).at(1).Price, 25'000);

    OrThrow(WithdrawRemanentItem(Stock, Item));
    EXPECT_FALSE(RemanentItemCounted(Stock, Item));
}

TEST_F(LedgerStocktaking, FinishingDropsTheEntriesUnbooked)
{
    SetRemanentState(GetSystemDate());
    OrThrow(Count(1, 0));
    ExpectAllOrNothing([] { return FinishRemanent().has_value(); });
    EXPECT_EQ(GetRemanentState(), 0);
    EXPECT_EQ(Entries(), Texts{});
    EXPECT_EQ(StockCountOf(Stock, Item), 12'500);
}

} // namespace
