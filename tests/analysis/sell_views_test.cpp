#include "analysis/charts/month_chart.h"
#include "analysis/charts/month_series.h"
#include "core/numbers.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"
#include "ui/edits/lookup_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

using testing::ElementsAre;

namespace {

TDay Day(int month, int day, int year = 2026)
{
    return ToDay(year, month, day);
}

MonthBar Bar(int year, int month, std::optional<qint64> value = {})
{
    return {year, month, value};
}

const MonthChartContent& ChartOf(const QWidget& window)
{
    return Find<MonthChart>(window, "Chart").Content();
}

bool IsChartShown(const QWidget& window)
{
    return Find<MonthChart>(window, "Chart").IsShown();
}

} // namespace

// The months from the start's to the end's, an empty slot where nothing was sold, and the average over all of them.
TEST(MonthSeries, HasABarForEveryMonthAndAveragesOverAllOfThem)
{
    EXPECT_EQ(StartOfMonth(Day(3, 15)), Day(3, 1));
    EXPECT_EQ(EndOfMonth(Day(5, 10)), Day(5, 31));
    EXPECT_EQ(EndOfMonth(Day(2, 3, 2028)), Day(2, 29, 2028));
    EXPECT_EQ(StartOfMonth(0), 0);

    struct Case {
        const char* Story;
        TDay From;
        TDay To;
        std::vector<MonthTotal> Totals;
        std::vector<MonthBar> Bars;
        std::optional<qint64> Average;
    };
    const Case cases[] = {
        {"15 March to 10 May, sold in April only: three slots, the empty months counting 0",
         StartOfMonth(Day(3, 15)),
         EndOfMonth(Day(5, 10)),
         {{2026, 4, 9'000}},
         {Bar(2026, 3), Bar(2026, 4, 9'000), Bar(2026, 5)},
         3'000},
        {"nothing sold: empty slots and no average", Day(3, 1), Day(4, 30), {}, {Bar(2026, 3), Bar(2026, 4)}, {}},
        {"no start: from the first month with sales, not from 1899",
         0,
         Day(3, 31),
         {{2026, 1, 1'000}, {2025, 11, 2'000}},
         {Bar(2025, 11, 2'000), Bar(2025, 12), Bar(2026, 1, 1'000), Bar(2026, 2), Bar(2026, 3)},
         600},
        {"no bounds: from the first to the last month sold",
         0,
         0,
         {{2026, 2, 5}, {2026, 3, 0}},
         {Bar(2026, 2, 5), Bar(2026, 3, 0)},
         3},
        {"no bounds and nothing sold: no months at all", 0, 0, {}, {}, {}},
        {"a month that a correction took below zero; the average rounds away from zero",
         Day(1, 1),
         Day(2, 28),
         {{2026, 1, -5}, {2026, 2, 2}},
         {Bar(2026, 1, -5), Bar(2026, 2, 2)},
         -2},
        {"an end before the start: no months", Day(5, 1), Day(3, 31), {{2026, 4, 1'000}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Story);
        const MonthSeries series = BuildMonthSeries(c.From, c.To, c.Totals);
        EXPECT_EQ(series.Bars, c.Bars);
        EXPECT_EQ(series.Average, c.Average);
    }
}

TEST(MonthSeries, NamesThePeriodAndTheFiltersOfTheFoot)
{
    EXPECT_EQ(ChartPeriodText(0, 0), "Cały okres");
    EXPECT_EQ(ChartPeriodText(Day(3, 1), 0), "od 2026-03-01");
    EXPECT_EQ(ChartPeriodText(Day(3, 1), Day(5, 31)), "od 2026-03-01 do 2026-05-31");
    EXPECT_EQ(ChartFootText({"Nabywca: wszyscy", "Dla faktur: krajowych,paragonów"}),
              "···  Nabywca: wszyscy  ···  Dla faktur: krajowych,paragonów  ···");
    EXPECT_EQ(ShortMonthName(1), "sty");
}

namespace {

class SellViews : public SalesAnalysisTest {
protected:
    // The months from January of the working year to the working date's.
    static int MonthsOfTheYear() { return ToDate(GetSystemDate()).month(); }
    static QString YearPeriod()
    {
        return "od " + FormatDate(FirstDayOfYear(GetSystemYear())) + " do " +
               FormatDate(LastDayOfMonth(GetSystemDate()));
    }
};

} // namespace

// The walk-through's chart of T for the year: one bar of 12,5 in the month of the sale, the other months empty.
TEST_F(SellViews, TheStructuresChartShowsTheItemsMonthsExportsAndPrints)
{
    SellTheWalkThrough();
    QWidget& structure = Open(TMenuItem::AnalizeSellIndex, "TAAnalizeSellIndex");
    EXPECT_TRUE(IsEnabled(structure, "BtnView"));
    FocusRow(structure, "01-02-03-T");
    ExpectDialog("TASellIndexView", [&](QWidget& chart) {
        const MonthChartContent& content = ChartOf(chart);
        EXPECT_EQ(content.Title, "Sprzedaż 01-02-03-T (Towar T)");
        EXPECT_EQ(content.AxisTitle, "Ilość (szt)");
        EXPECT_EQ(content.Foot, "···  Nabywca: wszyscy  ···  Odbiorca: wszyscy  ···  Handlowiec: wszyscy  ···  "
                                "Dla faktur: krajowych  ···");
        const int months = MonthsOfTheYear();
        ASSERT_EQ(std::ssize(content.Series.Bars), months);
        EXPECT_EQ(std::ranges::count_if(content.Series.Bars, [](const MonthBar& bar) { return bar.Value.has_value(); }),
                  1);
        EXPECT_EQ(content.Series.Bars.back().Value, 12'500);
        // 12,5 over the months of the year so far, the empty ones counting 0.
        EXPECT_EQ(content.Legend,
                  FormatDecimal3(RoundDiv(12'500, months)) + "    (średnia za okres " + YearPeriod() + ")");
        EXPECT_EQ(TextOf(chart, "EFrDate"), FormatDate(FirstDayOfYear(GetSystemYear())));
        Shot(chart, "sell_index_view");

        ExpectMessage("Dane zostały wyeksportowane do schowka");
        Press(chart, Qt::Key_F8);
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), Find<MonthChart>(chart, "Chart").size());

        const Printout printout = CatchPrintout([&] { Press(chart, Qt::Key_F9); });
        EXPECT_EQ(printout.PageCount(), 1);
        EXPECT_TRUE(printout.IsLandscape());
        printout.Shot("sell_index_view");

        // A date picked or left moves to its month's bound; a change hides the chart until it is drawn anew.
        PickDate(chart, "EFrDate", GetSystemDate() - 40);
        EXPECT_EQ(TextOf(chart, "EFrDate"), FormatDate(FirstDayOfMonth(GetSystemDate() - 40)));
        EXPECT_FALSE(IsChartShown(chart));
        EXPECT_FALSE(IsEnabled(chart, "BtnPrint"));
        FlushTimers();
        EXPECT_EQ(std::ssize(ChartOf(chart).Series.Bars),
                  (ToDate(GetSystemDate()).year() * 12 + ToDate(GetSystemDate()).month()) -
                      (ToDate(GetSystemDate() - 40).year() * 12 + ToDate(GetSystemDate() - 40).month()) + 1);

        // Export receipts only: nothing sold, empty slots under "brak danych", nothing to print or export.
        Click(chart, "BtnFiltrP");
        Click(chart, "BtnFiltrL");
        FlushTimers();
        EXPECT_TRUE(IsChartShown(chart));
        EXPECT_EQ(ChartOf(chart).Legend, "brak danych");
        EXPECT_FALSE(IsEnabled(chart, "BtnPrint"));
        EXPECT_FALSE(IsEnabled(chart, "BtnExport"));

        // Without an item nothing is drawn.
        Find<TAutoAdjust>(chart, "EItem").SetValue(0);
        FlushTimers();
        EXPECT_FALSE(IsChartShown(chart));
    });
    Press(structure, Qt::Key_Space);
}

// From the sales grouped by receiver, the chart of that receiver, the foot naming the buyer filter.
TEST_F(SellViews, TheContractorsChartOfAReceiverFromTheSalesByContractor)
{
    SellTheWalkThrough();
    QWidget& agents = Open(TMenuItem::AnalizeSellAgent, "TAAnalizeSellAgent");
    Click(agents, "BtnReceiver");
    FlushTimers();
    FocusRow(agents, "ALFA");
    ExpectDialog("TASellAgentView", [&](QWidget& chart) {
        EXPECT_TRUE(IsChecked(chart, "BtnReceiver"));
        const MonthChartContent& content = ChartOf(chart);
        EXPECT_EQ(content.Title, "Sprzedaż dla odbiorcy ALFA (Alfa S.A.)");
        EXPECT_EQ(content.AxisTitle, "Wartość (PLN)");
        EXPECT_EQ(content.Foot, "···  Nabywca: wszyscy  ···  Handlowiec: wszyscy  ···  Dla faktur: krajowych  ···");
        // 231,13 net in the month of the sale.
        ASSERT_EQ(std::ssize(content.Series.Bars), MonthsOfTheYear());
        EXPECT_EQ(content.Series.Bars.back().Value, 231'130);
        EXPECT_TRUE(IsEnabled(chart, "BtnPrint"));
        Shot(chart, "sell_agent_view");

        // Charting the buyer, whom no filter names: nothing is drawn until one is chosen.
        Click(chart, "BtnBuyer");
        FlushTimers();
        EXPECT_FALSE(IsChartShown(chart));
        EXPECT_FALSE(IsEnabled(chart, "BtnExport"));
        ChooseEntry(chart, "EBayer", "ALFA");
        FlushTimers();
        EXPECT_EQ(ChartOf(chart).Title, "Sprzedaż dla nabywcy ALFA (Alfa S.A.)");
        EXPECT_EQ(ChartOf(chart).Foot,
                  "···  Odbiorca: ALFA  ···  Handlowiec: wszyscy  ···  Dla faktur: krajowych  ···");
        EXPECT_EQ(ChartOf(chart).Series.Bars.back().Value, 231'130);
    });
    Press(agents, Qt::Key_Space);
}
