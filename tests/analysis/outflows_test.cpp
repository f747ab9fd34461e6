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
