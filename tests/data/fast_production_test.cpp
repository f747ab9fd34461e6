#include "core/definitions/fixed_texts.h"
#include "data/production/fast_production.h"
#include "data/production/fast_production_rules.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"

#include <gtest/gtest.h>

namespace {

using enum TDocType;

TEST(FastProductionRules, TheIssueBringsEveryMaterialUpToWhatTheReceivedTotalNeeds)
{
    // An order of 100 with a card row of 2 a piece, 60 issued already; a row needed whole; a row issued in full.
    const std::vector<FastCardLine> card = {
        {.RequestId = 1, .ItemId = 11, .Count = 200'000, .Done = 60'000},
        {.RequestId = 2, .ItemId = 12, .Count = 5'000, .Done = 0, .NoMul = true},
        {.RequestId = 3, .ItemId = 13, .Count = 30'000, .Done = 30'000},
    };
    struct Case {
        TQuantity NewDone;
        std::vector<std::pair<TId, TQuantity>> Issued; // by card row
    };
    for (const Case& c : {Case{50'000, {{1, 40'000}, {2, 5'000}}}, Case{25'000, {{2, 5'000}}},
                          Case{100'000, {{1, 140'000}, {2, 5'000}}}, Case{120'000, {{1, 140'000}, {2, 5'000}}}}) {
        std::vector<std::pair<TId, TQuantity>> issued;
        for (const TFlowItem& line : FastIssueLines(card, 100'000, c.NewDone)) {
            EXPECT_EQ(line.VocabularyId, line.RequirementItemId);
            EXPECT_EQ(line.Count, line.ConvertedCount);
            issued.emplace_back(line.RequestId, line.Count);
        }
        EXPECT_EQ(issued, c.Issued) << "received in all " << c.NewDone;
    }
}

TEST(FastProductionRules, AQuantityMustBePositiveAndFitTheOrderOrAQuarterMore)
{
    struct Case {
        TQuantity Done, Quantity;
        bool AcceptOver;
        QString Refusal;
    };
    for (const Case& c : {Case{40'000, 60'000, false, {}}, Case{40'000, 60'001, false, CommisionQuantityExceededText},
                          Case{0, 125'000, true, {}}, Case{0, 125'001, true, CommisionQuantityFarExceededText},
                          Case{0, 0, false, FastQuantityMissingText}, Case{0, -1'000, true, FastQuantityMissingText}}) {
        const Result<> checked = CheckFastQuantity(100'000, c.Done, c.Quantity, c.AcceptOver);
        EXPECT_EQ(checked ? QString() : checked.error(), c.Refusal) << c.Done << " + " << c.Quantity;
    }
}

TEST(FastProductionRules, TheReceiptCarriesTheMaterialCostThatEarlierReceiptsHaveNot)
{
    using enum TIndexKind;
    struct Case {
        const char* Story;
        std::vector<FastCostLine> Lines;
        TQuantity Quantity;
        TMoney Price;
    };
    const FastCostLine issued{RW, RawMaterial, 100'000, 50'000}; // 500.00
    const Case cases[] = {
        {"materials only", {issued}, 10'000, 500'000},
        {"an earlier receipt of 300.00", {issued, {PW, Product, 10'000, 300'000}}, 10'000, 200'000},
        {"returns take their value off",
         {issued,
          {ZW, RawMaterial, 10'000, 50'000},
          {ZWR, RawMaterial, 4'000, 50'000},
          {PO, RawMaterial, 6'000, 50'000}},
         10'000,
         400'000},
        {"only raw materials are counted",
         {issued, {RPN, Operation, 2'000, 600'000}, {RWD, Goods, 1'000, 10'000}},
         10'000,
         500'000},
        {"more received than issued", {issued, {PP, SemiProduct, 10'000, 600'000}}, 10'000, 0},
        {"rounded half away from zero", {{RW, RawMaterial, 2'000, 10'000}}, 3'000, 6'667},
        {"beyond 64 bits", {{RW, RawMaterial, 1'000'000'000, 10'000'000'000}}, 1'000'000'000, 10'000'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FastReceiptPrice(c.Lines, c.Quantity), c.Price) << c.Story;
}

TEST(FastProductionRules, AProductGoesAsPwAnythingElseAsPpAndRejectsToTheirOwnWarehouse)
{
    using enum TIndexKind;
    using enum TStockType;
    struct Case {
        std::optional<TIndexKind> Kind;
        bool AsWaste;
        TDocType DocType;
        TStockType StockType;
    };
    for (const Case& c : {Case{Product, false, PW, WYG}, Case{SemiProduct, false, PP, PWY},
                          Case{Product, true, PW, BRA}, Case{SemiProduct, true, PP, BRA}, Case{{}, false, PP, PWY}}) {
        const FastReceiptKind kind = FastReceiptKindOf(c.Kind, c.AsWaste);
        EXPECT_EQ(kind.DocType, c.DocType);
        EXPECT_EQ(kind.StockType, c.StockType);
    }
}

// RAMA's card for 10 needs 12.5 kg of STAL at 4.20 and 40 SRUBA at 0.15; the order is for 25.
class FastProductionData : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Card = AddFrameCard();
        Receive(StockOf(TStockType::SUR), {LineOf(Card.Steel, 40'000, 42'000), LineOf(Card.Screw, 100'000, 1'500)});
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    Result<FastProductionDocuments> Produce(TQuantity quantity, FastProduction more = {}) const
    {
        more.CommisionId = Order;
        more.ItemId = Card.Frame;
        more.Quantity = quantity;
        return RegisterFastCommision(more);
    }

    static QStringList LinesOf(TId documentId)
    {
        return Rows("select D.Code,F.Count,F.Price from flow F join vocabulary4 D on D.Id=F.VocabularyId "
                    "where F.DocumentId=%d order by D.Code",
                    documentId);
    }

    QString OrderState() const
    {
        return Rows("select Count,Done,CloseDate>0 from commision where Id=%d", Order).value(0);
    }

    FrameCard Card;
    TId Order = 0;
};

TEST_F(FastProductionData, TheWholeOrderAndARejectBeyondItLeaveNothingToIssueAndNoCostToCarry)
{
    const FastProductionDocuments all = OrThrow(Produce(25'000));
    EXPECT_EQ(LinesOf(all.IssueId), (QStringList{"SRUBA|100000|1500", "STAL|31250|42000"}));
    // 131.25 + 15.00 over 25
    EXPECT_EQ(LinesOf(all.ReceiptId), QStringList{"RAMA|25000|58500"});
    EXPECT_EQ(SelectValue("select StockId from document where Id=%d", all.ReceiptId), StockOf(TStockType::WYG));
    EXPECT_EQ(OrderState(), "25000|25000|1");

    EXPECT_EQ(RefusalOf(Produce(1'000)), CommisionQuantityExceededText);
    const FastProductionDocuments reject = OrThrow(Produce(1'000, {.AcceptOver = true, .AsWaste = true}));
    EXPECT_EQ(reject.IssueId, 0);
    EXPECT_EQ(LinesOf(reject.ReceiptId), QStringList{"RAMA|1000|0"});
    EXPECT_EQ(Rows("select DocType,StockId,Info from document where Id=%d", reject.ReceiptId),
              QStringList{QString("%1|%2|Szybka produkcja").arg(int(PW)).arg(StockOf(TStockType::BRA))});
    EXPECT_EQ(OrderState(), "26000|26000|1");
}

TEST_F(FastProductionData, ReturnsAndCorrectionsOfTheIssueChangeTheCostOfTheNextReceipt)
{
    const TId sur = StockOf(TStockType::SUR);
    constexpr int SteelLine = 1; // the card's order: SRUBA, then STAL
    const FastProductionDocuments first = OrThrow(Produce(8'000));
    EXPECT_EQ(LinesOf(first.IssueId), (QStringList{"SRUBA|32000|1500", "STAL|10000|42000"}));
    EXPECT_EQ(LinesOf(first.ReceiptId), QStringList{"RAMA|8000|58500"}); // 46.80 over 8

    // 2 kg come back; a correction of the issue adds 1 kg outside the card.
    Post({.DocType = ZW, .StockId = sur, .CommisionId = Order, .Lines = {Against(first.IssueId, SteelLine, 2'000)}});
    Correct(first.IssueId, {LineOf(Card.Steel, 1'000)});

    // Received 16 of 25 needs 20 kg, of which 8 are on the card's account, and 64 SRUBA.
    const FastProductionDocuments second = OrThrow(Produce(8'000));
    EXPECT_EQ(LinesOf(second.IssueId), (QStringList{"SRUBA|32000|1500", "STAL|12000|42000"}));
    // 46.80 - 8.40 + 4.20 + 55.20 - 46.80 = 51.00 over 8
    EXPECT_EQ(LinesOf(second.ReceiptId), QStringList{"RAMA|8000|63750"});
    EXPECT_EQ(OrderState(), "25000|16000|0");
}

TEST_F(FastProductionData, ARefusedReceiptTakesTheIssueBackWithIt)
{
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(Produce(8'000, {.BatchId = 999})), BatchDeletedText);
    EXPECT_EQ(RefusalOf(RegisterFastCommision({.CommisionId = 999, .ItemId = Card.Frame, .Quantity = 1'000})),
              CommisionDeletedText);
    EXPECT_EQ(DatabaseFingerprint(), before);
}

} // namespace
