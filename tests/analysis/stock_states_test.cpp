#include "analysis/stock/stock_state_queries.h"
#include "analysis/stock/stock_states.h"
#include "stock_analysis_test.h"
#include "support/ui/edits.h"

namespace {

class StockStates : public StockAnalysisTest {
protected:
    static QWidget& Open() { return StockAnalysisTest::Open(TMenuItem::AnalizeStock, "TAAnalizeStock"); }

    static QString PrintedText(const StockStatesRequest& request)
    {
        return CatchPrintout([&] { PrintStockStates(request); }).Text();
    }
};

} // namespace

// 10 × 12,34 + 5 × 13,50 = 190,90; FIFO issues 10 × 12,34 + 2,5 × 13,50 = 157,15, and 2,5 × 13,50 = 33,75 stays.
TEST_F(StockStates, PrintsTheWalkThroughNowAndOnTheDayBefore)
{
    WalkThrough();
    QWidget& window = Open();
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsValid(window, "EStock"));
    Type(window, "EDate", FormatDate(GetSystemDate()));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    Type(window, "EDate", "");
    ChooseEntry(window, "EStock", "HAN");
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));
    Shot(window, "stock_states");

    const Printout now = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(now.Reads({"Stany magazynowe", "Magazyn: HAN", "Na dzień: " + FormatDate(GetSystemDate()),
                           "Indeks Nazwa J.m. Ilość Wartość", "01-02-03-T Towar T szt 2,500 33,7500", "Razem: 33,7500",
                           "Strona 1", "Ostatnia"}));
    now.Shot("stock_states");

    Type(window, "EDate", FormatDate(GetSystemDate() - 1));
    const Printout before = CatchPrintout([&] { Click(window, "BtnPrint"); });
    EXPECT_TRUE(before.Reads(
        {"Na dzień: " + FormatDate(GetSystemDate() - 1), "01-02-03-T Towar T szt 15,000 190,9000", "Razem: 190,9000"}));

    // By groups of the first level: the value alone, for groups mix units.
    Choose(window, "BtnGroup", "Poziom &1 xx-...");
    Type(window, "EDate", "");
    const Printout groups = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(groups.Reads(
        {"Stany magazynowe", "Indeks Nazwa Wartość", "01", "33,7500", "Razem: 33,7500", "Strona 1", "Ostatnia"}));
    EXPECT_FALSE(groups.Text().contains("Ilość"));
    groups.Shot("stock_states_groups");
}

// The cases are lines written straight into the tables, each on an item of its own.
TEST_F(StockStates, CountsEveryKindByItsDirectionAndPrintsWhatIsAboveZero)
{
    LedgerByHand = true;
    const TDay today = GetSystemDate();
    const auto item = [](const QString& code) {
        return AddItem({.Kind = TIndexKind::Goods, .Code = code, .Name = code, .Groups = "01-02-03"});
    };
    // Negative in quantity and value: not printed, yet summed.
    const TId minus = item("MINUS");
    Written(TDocType::WZ, Han, minus, 2'000, 10'000);
    // No quantity, but a value left over: printed.
    const TId rest = item("RESZTA");
    Written(TDocType::PZ, Han, rest, 1'000, 10'000);
    Written(TDocType::WZ, Han, rest, 1'000, 9'999);
    // An issue's difference keeps its own sign: 3 × 2,00 in, 1 × 2,00 out and a difference of -0,5000.
    const TId diff = item("ODCH");
    Written(TDocType::PZ, Han, diff, 3'000, 20'000);
    Written(TDocType::RW, Han, diff, 1'000, 20'000, 0, -5'000);
    // The opening balance and the year-end record never count.
    const TId opening = item("BILANS");
    Written(TDocType::BO, Han, opening, 7'000, 10'000);
    Written(TDocType::BZ, Han, opening, 7'000, 10'000);
    // A receipt after the day asked for does not count; one on it does.
    const TId later = item("PÓŹNIEJ");
    Written(TDocType::PZ, Han, later, 1'000, 10'000, today);
    Written(TDocType::PZ, Han, later, 2'000, 10'000, today + 1);

    const QString all = PrintedText({.StockId = Han});
    EXPECT_FALSE(all.contains("MINUS"));
    EXPECT_TRUE(all.contains("01-02-03-RESZTA RESZTA szt 0,000 0,0001")) << all.toStdString();
    EXPECT_TRUE(all.contains("01-02-03-ODCH ODCH szt 2,000 3,5000")) << all.toStdString();
    EXPECT_FALSE(all.contains("BILANS"));
    EXPECT_TRUE(all.contains("01-02-03-PÓŹNIEJ PÓŹNIEJ szt 3,000 3,0000")) << all.toStdString();
    // -2,0000 + 0,0001 + 3,5000 + 3,0000
    EXPECT_TRUE(all.contains("Razem: 4,5001")) << all.toStdString();

    const QString onToday = PrintedText({.StockId = Han, .Date = today, .ZeroStates = true});
    EXPECT_TRUE(onToday.contains("01-02-03-PÓŹNIEJ PÓŹNIEJ szt 1,000 1,0000")) << onToday.toStdString();
    EXPECT_TRUE(onToday.contains("01-02-03-MINUS MINUS szt -2,000 -2,0000")) << onToday.toStdString();
    EXPECT_TRUE(onToday.contains("Razem: 2,5001")) << onToday.toStdString();

    // The mask picks by its fixed characters; one that picks nothing prints nothing.
    EXPECT_EQ(PrintedText({.StockId = Han, .Mask = "  -  -  -ODCH      \u2022  "}).count("01-02-03-"), 1);
    ExpectMessage("Wydruk pusty");
    PrintStockStates({.StockId = Han, .Mask = "99-  -  -          \u2022  "});
}

// 1 box = 12 pieces; the second alternative unit alone takes the second line.
TEST_F(StockStates, ShowsTheAlternativeUnitsThatTheItemHas)
{
    Receive(Han, T, 24'000, 10'000);
    Execute("insert into recount set VocabularyId=%d, Pos=2, UnitId=%d, Nominator=12, Denominator=1", T, UnitId("kg"));
    EXPECT_TRUE(Printout(CatchPrintout([&] {
                    PrintStockStates({.StockId = Han, .ExtraUnits = true});
                })).Reads({"01-02-03-T Towar T szt 24,000 24,0000", "kg 2,000"}));
    EXPECT_FALSE(PrintedText({.StockId = Han}).contains("kg"));
}

// A group under the mask prints whole, as does a group within which the mask picks; by kinds the mask is not looked
// at.
TEST_F(StockStates, GroupsByKindsAndByLevels)
{
    LedgerByHand = true;
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Code = "U", .Name = "Towar U", .Groups = "01-05-03"});
    const TId material = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "M", .Name = "Stal", .Groups = "07-01-01"});
    Receive(Han, T, 1'000, 10'000);
    Receive(Han, other, 1'000, 20'000);
    Written(TDocType::PZ, Han, material, 1'000, 40'000);
    const auto printed = [&](const QString& mask, TItemGrouping grouping) {
        return CatchPrintout([&] { PrintStockStatesGrouped({.StockId = Han, .Mask = mask}, grouping); }).Text();
    };
    const QString firstLevel = "01-  -  -          \u2022  ";

    const QString byKinds = printed(firstLevel, TItemGrouping::ByKind);
    EXPECT_TRUE(byKinds.contains("SUR " + DefIndexTable[TIndexKind::RawMaterial].Name + " 4,0000"))
        << byKinds.toStdString();
    EXPECT_TRUE(byKinds.contains("HAN " + DefIndexTable[TIndexKind::Goods].Name + " 3,0000"));
    EXPECT_TRUE(byKinds.contains("Razem: 7,0000"));

    const QString bySecond = printed(firstLevel, TItemGrouping::Level2);
    EXPECT_TRUE(bySecond.contains("01-02 ")) << bySecond.toStdString();
    EXPECT_TRUE(bySecond.contains("01-05 "));
    EXPECT_FALSE(bySecond.contains("07-01"));
    EXPECT_TRUE(bySecond.contains("Razem: 3,0000"));

    // A mask down to the item keeps its whole first-level group.
    const QString byFirst = printed("01-05-03-U         \u2022  ", TItemGrouping::Level1);
    EXPECT_TRUE(byFirst.contains("Razem: 3,0000")) << byFirst.toStdString();
}
