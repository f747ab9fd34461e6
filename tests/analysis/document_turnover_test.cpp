#include "analysis/stock/document_turnover.h"
#include "stock_analysis_test.h"
#include "support/ui/edits.h"

namespace {

class DocumentTurnoverTest : public StockAnalysisTest {
protected:
    static QWidget& Open() { return StockAnalysisTest::Open(TMenuItem::FlowDocuments, "TAFlowDocuments"); }
};

TurnoverRow RowOf(TId item, TDocType kind, bool inPeriod, TQuantity count, TMoney value, TMoney difference = 0)
{
    return {.Id = item,
            .Item = {.Id = item, .Code = QString::number(item)},
            .Kind = kind,
            .InPeriod = inPeriod,
            .Value = value,
            .Difference = difference,
            .Count = count};
}

} // namespace

// The walk-through, and L, received the day before and not moved since.
TEST_F(DocumentTurnoverTest, PrintsEachItemsBlockAndTheWholeWarehouse)
{
    const TId lying = AddItem({.Kind = TIndexKind::Goods, .Code = "L", .Name = "Leżak", .Groups = "01-02-03"});
    const TDay today = GetSystemDate();
    SetSystemDate(today - 1);
    Receive(Han, lying, 4'000, 10'000);
    SetSystemDate(today);
    WalkThrough();

    QWidget& window = Open();
    EXPECT_EQ(TextOf(window, "EFromDate"), FormatDate(FirstDayOfMonth(today)));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    ChooseEntry(window, "EStock", "HAN");
    Type(window, "EFromDate", FormatDate(today));
    Shot(window, "document_turnover");

    const Printout fromToday = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(fromToday.Reads({"Obrót dokumentów", "Dla magazynu: HAN (Handlowy)",
                                 "Za okres: od " + FormatDate(today) + " do " + FormatDate(LastDayOfMonth(today)),
                                 "Przychody Rozchody Stan", "Dokument", "Ilość Wartość Ilość Wartość Ilość Wartość",
                                 // In the order of the codes. An item without movement in the period has its
                                 // block too.
                                 "01-02-03-L Leżak (j.m. szt) Początek 4,000 4,0000", "Koniec 4,000 4,0000",
                                 "01-02-03-T Towar T (j.m. szt) Początek 15,000 190,9000", "WZ 12,500 157,1500",
                                 "Koniec 2,500 33,7500", "Cały magazyn", "Początek 194,9000",
                                 "Dokumenty 0,0000 157,1500", "Koniec 37,7500"}))
        << fromToday.Text().toStdString();
    fromToday.Shot("document_turnover");

    // From the day before: no opening balance, the two receipts as one PZ row.
    Type(window, "EFromDate", FormatDate(today - 1));
    const Printout fromYesterday = CatchPrintout([&] { Press(window, Qt::Key_Return); });
    EXPECT_TRUE(fromYesterday.Reads({"01-02-03-T Towar T (j.m. szt) Początek 0,000 0,0000", "PZ 15,000 190,9000",
                                     "WZ 12,500 157,1500", "Koniec 2,500 33,7500", "Cały magazyn", "Początek 0,0000",
                                     "Dokumenty 194,9000 157,1500", "Koniec 37,7500"}))
        << fromYesterday.Text().toStdString();
}

// Items enough to fill most of a page, then one with a line of each of 25 kinds, which runs on to the next.
TEST_F(DocumentTurnoverTest, AnItemContinuedOnTheNextPageRepeatsItsHeaderWithoutTheOpeningBalance)
{
    LedgerByHand = true;
    for (int item = 0; item < 15; ++item) {
        const TId id = AddItem(
            {.Kind = TIndexKind::Goods, .Code = QString("A%1").arg(item, 2, 10, QChar('0')), .Groups = "01-02-03"});
        Written(TDocType::PZ, Han, id, 1'000, 10'000);
    }
    const TId last = AddItem({.Kind = TIndexKind::Goods, .Code = "Z", .Name = "Ostatni", .Groups = "01-02-03"});
    for (int kind = 1; kind <= 25; ++kind)
        Written(static_cast<TDocType>(kind), Han, last, 1'000, 10'000);
    const Printout printout = CatchPrintout([&] { PrintDocumentTurnover({.StockId = Han}); });
    ASSERT_GE(printout.PageCount(), 2);
    EXPECT_TRUE(printout.PageText(1).contains("01-02-03-Z Ostatni (j.m. szt) Początek 0,000 0,0000"));
    EXPECT_TRUE(printout.PageText(2).contains("01-02-03-Z Ostatni (j.m. szt) kontynuacja ..."))
        << printout.PageText(2).toStdString();
    EXPECT_FALSE(printout.PageText(2).contains("(j.m. szt) Początek"));
    printout.Shot("document_turnover_continued");
}

TEST(DocumentTurnoverBlocks, SumKindsAndDeviationsAndKeepItemsWithoutMovement)
{
    using enum TDocType;
    const DocumentTurnover turnover = BuildDocumentTurnover({
        RowOf(1, PZ, false, 10'000, 100'000, 5), // opening: 10 at 100,0005
        RowOf(1, WZ, false, 4'000, 40'000, -2),  // opening: 6 at 6,0003, the difference with its own sign
        RowOf(1, BO, true, 99'000, 990'000),     // never counts
        RowOf(1, WZ, true, 2'000, 20'000, -300), // a WZ row and a deviation of -0,0300
        RowOf(1, PZZ, true, 1'000, 10'000, 100), // a return, so a receipt; its deviation joins the other
        RowOf(2, PZ, false, 3'000, 30'000),      // only before the period
    });
    ASSERT_EQ(turnover.Items.size(), 2u);
    const TurnoverBlock& first = turnover.Items[0];
    EXPECT_EQ(first.Opening, (TurnoverBalance{6'000, 100'005 - 40'002}));
    ASSERT_EQ(first.Entries.size(), 3u);
    EXPECT_EQ(first.Entries[0].Kind, WZ);
    EXPECT_FALSE(first.Entries[0].IsReceipt);
    EXPECT_EQ(first.Entries[1].Kind, PZZ);
    EXPECT_TRUE(first.Entries[1].IsReceipt);
    EXPECT_EQ(first.Entries[2].Kind, std::nullopt);
    EXPECT_TRUE(first.Entries[2].IsReceipt);
    EXPECT_EQ(first.Entries[2].Value, -200);
    EXPECT_EQ(first.Closing, (TurnoverBalance{5'000, 60'003 - 20'000 + 10'000 - 200}));
    const TurnoverBlock& second = turnover.Items[1];
    EXPECT_TRUE(second.Entries.empty());
    EXPECT_EQ(second.Opening, second.Closing);
    EXPECT_EQ(turnover.Opening, 60'003 + 30'000);
    EXPECT_EQ(turnover.Receipts, 10'000 - 200);
    EXPECT_EQ(turnover.Issues, 20'000);
    EXPECT_EQ(turnover.Closing(), first.Closing.Value + second.Closing.Value);
}
