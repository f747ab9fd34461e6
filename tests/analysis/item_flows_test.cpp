#include "analysis/stock/item_flow_queries.h"
#include "stock_analysis_test.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

using testing::ElementsAre;

namespace {

class ItemFlows : public StockAnalysisTest {
protected:
    static QWidget& Open() { return StockAnalysisTest::Open(TMenuItem::AnalizeIndexFlow, "TAAnalizeIndexFlow"); }

    // T moves in the period; LEZY lies since last year; ZERO came and went last year.
    void ThreeItems()
    {
        LedgerByHand = true;
        WalkThrough();
        const TDay lastYear = LastDayOfYear(GetSystemYear() - 1);
        const TId still = AddItem({.Kind = TIndexKind::Goods, .Code = "LEZY", .Name = "Leżak", .Groups = "01-02-03"});
        Written(TDocType::PZ, Han, still, 4'000, 10'000, lastYear);
        const TId gone = AddItem({.Kind = TIndexKind::Goods, .Code = "ZERO", .Name = "Zero", .Groups = "01-02-03"});
        Written(TDocType::PZ, Han, gone, 1'000, 10'000, lastYear);
        Written(TDocType::RW, Han, gone, 1'000, 10'000, lastYear);
        Written(TDocType::BO, Han, gone, 9'000, 10'000, lastYear);
    }
};

} // namespace

TEST_F(ItemFlows, FindsWhatLiesWithoutMovingAndWhatMoved)
{
    ThreeItems();
    QWidget& window = Open();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsValid(window, "EStock"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    ChooseEntry(window, "EStock", "HAN");
    FlushTimers();
    // Both boxes: stock without receipts or issues; the movements' columns are hidden.
    EXPECT_THAT(ListTitles(window), ElementsAre("Indeks", "Nazwa", "J.m.", "Stan"));
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-LEZY | Leżak | szt | 4,0000"));
    Shot(window, "item_flows");
    const Printout dead = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(
        dead.Reads({"Przeplywy indeksów w magazynie", "Za okres: od " + FormatDate(FirstDayOfYear(GetSystemYear())),
                    "Dla magazynu: HAN (Handlowy)", "(tylko indeksy nie wykazujące ruchów,tylko aktywne)",
                    "Indeks Nazwa J.m. Stan", "01-02-03-LEZY Leżak szt 4,000", "Ostatnia"}));
    EXPECT_FALSE(dead.Text().contains("Przychód"));

    // Only the active: whatever has a receipt, an issue or stock. The box shows the movements' columns at once,
    // before the reload that it arms.
    Click(window, "BtnDeadOnly");
    EXPECT_THAT(ListTitles(window), ElementsAre("Indeks", "Nazwa", "J.m.", "Przychód", "Rozchód", "Stan"));
    FlushTimers();
    EXPECT_THAT(ListTitles(window), ElementsAre("Indeks", "Nazwa", "J.m.", "Przychód", "Rozchód", "Stan"));
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-LEZY | Leżak | szt | 0,000 | 0,000 | 4,0000",
                                               "01-02-03-T | Towar T | szt | 15,000 | 12,500 | 2,5000"));
    const Printout active = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(
        active.Reads({"(tylko aktywne)", "Indeks Nazwa J.m. Przychód Rozchód Stan",
                      "01-02-03-LEZY Leżak szt 0,000 0,000 4,000", "01-02-03-T Towar T szt 15,000 12,500 2,500"}));
    active.Shot("item_flows");

    // Neither: every item with a line in the warehouse, the opening balance aside.
    Click(window, "BtnActiveOnly");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-LEZY", "01-02-03-T", "01-02-03-ZERO"));
    EXPECT_THAT(ListCells(window, "Stan"), ElementsAre("4,0000", "2,5000", "0,0000"));

    // The period ends the day before the issue: the WZ counts nowhere.
    Type(window, "EToDate", FormatDate(GetSystemDate() - 1));
    FlushTimers();
    EXPECT_THAT(ListLines(window)[1], "01-02-03-T | Towar T | szt | 15,000 | 0,000 | 15,0000");
    // Only the still ones, whether or not they have stock.
    Click(window, "BtnDeadOnly");
    EXPECT_THAT(ListTitles(window), ElementsAre("Indeks", "Nazwa", "J.m.", "Stan"));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-LEZY", "01-02-03-ZERO"));
}

TEST_F(ItemFlows, TheFilterOfTheBoxesIsATable)
{
    struct Case {
        TIndexFlowRecord Row;
        bool Dead, DeadActive, Active, Neither;
    };
    const Case cases[] = {
        {{.Stock = 1}, true, true, true, true},
        {{}, true, false, false, true},
        {{.Income = 1}, false, false, true, true},
        {{.Outcome = 1, .Stock = -1}, false, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsItemFlowShown(c.Row, true, false), c.Dead);
        EXPECT_EQ(IsItemFlowShown(c.Row, true, true), c.DeadActive);
        EXPECT_EQ(IsItemFlowShown(c.Row, false, true), c.Active);
        EXPECT_EQ(IsItemFlowShown(c.Row, false, false), c.Neither);
    }
}
