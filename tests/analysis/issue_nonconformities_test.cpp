#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

namespace {

// P's card for 1: 2,5 kg of M (catalogue price 4,10) and the tool N. An open order for 10 got 20 kg of M and, beyond
// its card, 2 kg of X from two deliveries, at 3,00 and 3,3333; a closed one for 2 got nothing.
class CommisionUncomformance : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        SetValuation(TIndexKind::RawMaterial, TValuation::Fifo);
        Sur = StockOf(TStockType::SUR);
        P = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Wyrób P"});
        M = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "M", .Name = "Blacha", .Unit = "kg", .Price = 41'000});
        X = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "X", .Name = "Drut", .Unit = "kg"});
        const TId tool = AddItem({.Kind = TIndexKind::Tool, .Code = "N", .Name = "Nóż"});
        AddCard(P, {{.ItemId = M, .Count = 2'500}, {.ItemId = tool, .Count = 1'000}});
        Order = AddCommision({.ProductId = P, .Count = 10'000});
        AddCommision({.ProductId = P, .Count = 2'000, .Code = "B", .CloseDate = GetSystemDate()});

        Receive(Sur, M, 30'000, 41'000);
        Receive(Sur, X, 1'500, 30'000);
        Receive(Sur, X, 500, 33'333);
        TFlowItem onCard = LineOf(M, 20'000);
        onCard.RequestId = RequestOf(Order, M);
        onCard.RequirementItemId = M;
        onCard.ConvertedCount = 20'000;
        Post({.DocType = TDocType::RW, .StockId = Sur, .CommisionId = Order, .Lines = {onCard, LineOf(X, 2'000)}});
    }

    TId Sur = 0;
    TId P = 0;
    TId M = 0;
    TId X = 0;
    TId Order = 0;
};

} // namespace

TEST_F(CommisionUncomformance, ListsWhatTheOrdersLackAndWhatTheyGotBeyondTheirCards)
{
    QWidget& window = Open(TMenuItem::CommisionUncomformance, "TACommisionUncomformance");
    // 5 kg of M at the catalogue price; the tool is no material.
    EXPECT_EQ(ListLines(window), Lines({"ZP-2600001-A | 00-01-01-M | Blacha | kg | 5,000 | 20,5000"}));
    EXPECT_EQ(TextOf(window, "ESum"), "20,5000");
    Shot(window, "issue-nonconformities");

    // The closed order too.
    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"ZP-2600001-A | 00-01-01-M | Blacha | kg | 5,000 | 20,5000",
                                        "ZP-2600002-B | 00-01-01-M | Blacha | kg | 5,000 | 20,5000"}));

    // The two rows of X make one, valued line by line: 4,5000 + 1,6667 (0,5 × 3,3333 rounded).
    Choose(window, "EKind", "Rozchody ponad normę");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"ZP-2600001-A | 00-01-01-X | Drut | kg | 2,000 | 6,1667"}));
    EXPECT_EQ(TextOf(window, "ESum"), "6,1667");

    // Without a start nothing is listed.
    Type(window, "EFrDate", "");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
}
