// The state of complaint repairs: what the complaints warehouse issued for repair and what came back.
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// For an order of the kind that makes no product, the complaints warehouse issued 5 of X at 10,00 and 3 of Y at
// 2,50 on one RW, and 1 of Z at 4,00 on another; a correction added 1 of X. Then 2 of X and the Z came back.
// Issues for an order for a product, or from another warehouse, never count.
class ComplaintState : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        SetValuation(TIndexKind::Product, TValuation::Fifo);
        Rek = StockOf(TStockType::REK);
        X = AddItem({.Kind = TIndexKind::Product, .Code = "X", .Name = "Pompa"});
        Y = AddItem({.Kind = TIndexKind::Product, .Code = "Y", .Name = "Zawór"});
        Z = AddItem({.Kind = TIndexKind::Product, .Code = "Z", .Name = "Silnik"});
        Receive(Rek, {LineOf(X, 20'000, 100'000), LineOf(Y, 10'000, 25'000), LineOf(Z, 5'000, 40'000)});
        const TId repair = AddCommision({.Kind = TCommType::NonProduct, .Code = "R"});
        const TId rw = IssueFor(repair, Rek, {LineOf(X, 5'000), LineOf(Y, 3'000)});
        const TId motor = IssueFor(repair, Rek, {LineOf(Z, 1'000)});
        Correct(rw, {LineOf(X, 1'000)});
        Post({.DocType = TDocType::PWR,
              .StockId = Rek,
              .CommisionId = repair,
              .Lines = {Against(rw, 0, 2'000), Against(motor, 0, 1'000)}});

        const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "P"});
        IssueFor(AddCommision({.ProductId = product, .Count = 1'000}), Rek, {LineOf(Y, 1'000)});
        const TId sur = StockOf(TStockType::SUR);
        const TId steel = AddItem({.Code = "S"});
        Receive(sur, steel, 1'000, 10'000);
        IssueFor(repair, sur, {LineOf(steel, 1'000)});
    }

    static TId IssueFor(TId order, TId stock, const TFlowList& lines)
    {
        return Post({.DocType = TDocType::RW, .StockId = stock, .CommisionId = order, .Lines = lines});
    }

    TId Rek = 0;
    TId X = 0;
    TId Y = 0;
    TId Z = 0;
};

} // namespace

TEST_F(ComplaintState, ShowsWhatIsStillInRepairAndPrintsItInItemOrder)
{
    QWidget& window = Open(TMenuItem::AnalizeReclamation, "TAAnalizeReclamation");
    // X: 5 + 1 issued, 2 back, 4 × 10,00 out; Y: nothing back. Z is all back.
    EXPECT_THAT(ListLines(window), ElementsAre("02-01-01-X | Pompa | szt | 6,000 | 2,000 | 4,000 | 40,0000",
                                               "02-01-01-Y | Zawór | szt | 3,000 |  | 3,000 | 7,5000"));
    EXPECT_EQ(TextOf(window, "ESum"), "47,5000");
    Shot(window, "complaint_state");

    ClickTitle(window, "Wartość");
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("02-01-01-Y", "02-01-01-X"));
    const int year = GetSystemYear();
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(
        printout.Reads({"Stan realizacji reklamacji",
                        "Za okres: od " + FormatDate(FirstDayOfYear(year)) + " do " + FormatDate(LastDayOfYear(year)),
                        "Indeks Nazwa J.m. W toku Wartość", "02-01-01-X Pompa szt 6,000 2,000 4,000 40,0000",
                        "02-01-01-Y Zawór szt 3,000 0,000 3,000 7,5000", "Razem: 47,5000"}));
    printout.Shot("complaint_state");

    // Without dates every registration counts; the printout says so.
    Type(window, "EFrDate", "");
    Type(window, "EToDate", "");
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2);
    EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"Za okres: cały"}));
}

TEST_F(ComplaintState, WithNothingInRepairTheSumIsZeroAndNothingPrints)
{
    QWidget& window = Open(TMenuItem::AnalizeReclamation, "TAAnalizeReclamation");
    // A period that ends before it starts: the sum is emptied while the reload waits, and the end is not warned.
    Type(window, "EToDate", FormatDate(FirstDayOfYear(GetSystemYear()) - 1));
    EXPECT_EQ(TextOf(window, "ESum"), "");
    EXPECT_TRUE(IsValid(window, "EToDate"));
    FlushTimers();
    EXPECT_THAT(ListLines(window), IsEmpty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}
