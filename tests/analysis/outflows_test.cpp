#include "analysis/stock/outflow_queries.h"
#include "stock_analysis_test.h"
#include "support/ui/edits.h"

namespace {

class Outflows : public StockAnalysisTest {
protected:
    TId Issue(TId itemId, TQuantity count)
    {
        if (Buyer == 0)
            Buyer = AddAgent("K", "Klient K");
        return Post({.DocType = TDocType::WZ, .StockId = Han, .AgentId = Buyer, .Lines = {LineOf(itemId, count)}});
    }

    TId Buyer = 0;
};

} // namespace

// T: 10 received and 1 issued 70 days ago, then 5 received and 2 issued today, which leaves two deliveries of 7 and 5.
// G is issued down to nothing today; S is only received.
TEST_F(Outflows, PrintsTheStockAndThePlainSumOfTheIssuesOfTheLastDays)
{
    const TDay today = GetSystemDate();
    SetSystemDate(today - 70);
    Receive(Han, T, 10'000, 10'000);
    Issue(T, 1'000);
    SetSystemDate(today);
    Receive(Han, T, 5'000, 10'000);
    Issue(T, 2'000);
    const TId gone = AddItem({.Kind = TIndexKind::Goods, .Code = "G", .Name = "Wydany", .Groups = "01-02-03"});
    Receive(Han, gone, 3'000, 10'000);
    Issue(gone, 3'000);
    const TId kept = AddItem({.Kind = TIndexKind::Goods, .Code = "S", .Name = "Leży", .Groups = "01-02-03"});
    Receive(Han, kept, 4'000, 10'000);

    ExpectDialog("TAAnalizeContentOut", [&](QWidget& dialog) {
        // The first warehouse is offered until one is chosen.
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        ChooseEntry(dialog, "EStock", "HAN");
        EXPECT_EQ(TextOf(dialog, "ECount"), "60");
        Shot(dialog, "outflows");
        const Printout printout = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        EXPECT_TRUE(
            printout.Reads({"Zestawienie stanu i rozchodów", "Magazyn: HAN (Handlowy)",
                            QString("Za ostatnie: 60 dni (od %1 do %2)").arg(FormatDate(today - 59), FormatDate(today)),
                            "Indeks Nazwa J.m. Stan Rozchód", "01-02-03-G Wydany szt 0,000 3,000",
                            "01-02-03-T Towar T szt 12,000 2,000", "Ostatnia"}));
        EXPECT_FALSE(printout.Text().contains("Leży"));
        printout.Shot("outflows");

        // 71 days reach the old issue.
        Type(dialog, "ECount", "71");
        EXPECT_TRUE(CatchPrintout([&] { Click(dialog, "BtnPrint"); }).Reads({"01-02-03-T Towar T szt 12,000 3,000"}));
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeContentOut]();

    // The days and the warehouse are kept for the next time.
    ExpectDialog("TAAnalizeContentOut", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECount"), "71");
        EXPECT_EQ(TextOf(dialog, "EStock"), "HAN");
    });
    MenuOpeners[TMenuItem::AnalizeContentOut]();
}

// Lines written by hand: a line counts by its second link's document when it has one, and only with a positive count;
// an item without a stock card in the warehouse is not listed.
TEST_F(Outflows, CountsALineByItsSecondLinkAndOnlyWithAPositiveCount)
{
    LedgerByHand = true;
    const TDay today = GetSystemDate();
    Receive(Han, T, 10'000, 10'000);
    const auto issued = [&](TDay day, TId itemId, TQuantity count) {
        const TId document = Written(TDocType::WZ, Han, itemId, count, 10'000, day);
        Execute("update flow set DisposedCount=%d where DocumentId=%d", std::abs(count), document);
        return document;
    };
    const auto linkTo = [](TId document, TId linked) {
        Execute("update flow set DoqumentId=%d where DocumentId=%d", linked, document);
    };
    const TId recent = issued(today, T, 2'000);
    issued(today, T, -500);
    const TId old = issued(today - 30, T, 700);
    linkTo(issued(today - 30, T, 1'000), recent);
    linkTo(issued(today, T, 4'000), old);
    issued(today, AddItem({.Kind = TIndexKind::Goods, .Code = "N", .Name = "Bez kartoteki", .Groups = "01-02-03"}),
           5'000);

    const std::vector<TOutflowLine> lines = LoadOutflows({.StockId = Han, .After = today - 10});
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].Id, T);
    EXPECT_EQ(lines[0].Stock, 10'000);
    EXPECT_EQ(lines[0].Outflow, 3'000);
}
