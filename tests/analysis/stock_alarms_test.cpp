#include "analysis/stock/stock_alarm_queries.h"
#include "stock_analysis_test.h"
#include "support/ui/edits.h"

namespace {

class StockAlarms : public StockAnalysisTest {
protected:
    // An item at the record price 1,2345, which a receipt replaces, whose card in the trade warehouse has these levels.
    TId Carded(const QString& code, TQuantity stock, int minState, int maxState)
    {
        const TId item =
            AddItem({.Kind = TIndexKind::Goods, .Code = code, .Name = code, .Price = 12'345, .Groups = "01-02-03"});
        if (stock > 0)
            Receive(Han, item, stock, 10'000);
        Execute("insert into edge set StockId=%d, VocabularyId=%d on duplicate key update StockId=StockId", Han, item);
        Execute("update edge set MinState=%d, MaxState=%d where StockId=%d and VocabularyId=%d", minState, maxState,
                Han, item);
        return item;
    }
};

} // namespace

// A: 9,5 against 10 and 12, at the price of its receipt, 1,0000. B has a card but no stock rows, and its price is
// 1,2345: 5 × 1,2345 = 6,1725 and 6 × 1,2345 = 7,407. C has no minimum. D lies 10 above its maximum of 10.
TEST_F(StockAlarms, PrintsWhatIsBelowTheMinimumOrAboveTheMaximum)
{
    Carded("A", 9'500, 10, 12);
    Carded("B", 0, 5, 0);
    Carded("C", 3'000, 0, 0);
    Carded("D", 20'000, 0, 10);

    ExpectDialog("TAAnalizeStockMinMax", [&](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        ChooseEntry(dialog, "EStock", "HAN");
        Type(dialog, "EProc", "20");
        Shot(dialog, "stock_alarms");
        const Printout minima = CatchPrintout([&] { Press(dialog, Qt::Key_Return); });
        EXPECT_TRUE(minima.IsLandscape());
        EXPECT_TRUE(minima.Reads({"Przekroczenia stanów alarmowych poniżej MIN (+20%)", "Magazyn: HAN (Handlowy)",
                                  "Ilość / Wartość - uzupełnień", "Do Min do Min+20% do Max",
                                  "01-02-03-A A szt 10,000 9,500 12,000 0,500 0,50 2,500 2,50 2,500 2,50",
                                  "01-02-03-B B szt 5,000 0,000 5,000 6,17 6,000 7,41", "Razem: 6,67 9,91 2,50"}))
            << minima.Text().toStdString();
        EXPECT_FALSE(minima.Text().contains("01-02-03-C"));
        EXPECT_FALSE(minima.Text().contains("01-02-03-D"));
        minima.Shot("stock_alarms");

        Choose(dialog, "BtnWhat", "Ma&ksima");
        EXPECT_FALSE(IsEnabled(dialog, "EProc"));
        const Printout maxima = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        EXPECT_TRUE(maxima.Reads({"Przekroczenia stanów alarmowych powyżej MAX", "Ilość / Wartość - przekroczono",
                                  "Do Min Do Min+% > Max", "01-02-03-D D szt 20,000 10,000 10,000 10,00",
                                  "Razem: 0,00 0,00 10,00"}))
            << maxima.Text().toStdString();
        EXPECT_FALSE(maxima.Text().contains("01-02-03-A"));
        EXPECT_FALSE(maxima.Text().contains("01-02-03-B"));
    });
    MenuOpeners[TMenuItem::AnalizeStockMinMax]();

    // A mask that fixes the start of the code: the stored code is padded with blanks, the pattern's are not required.
    const auto codes = [&](const QString& mask) {
        QStringList found;
        for (const TStockAlarmItem& item : LoadStockAlarms({.StockId = Han, .Mask = mask}))
            found.push_back(item.Item.Code);
        return found;
    };
    EXPECT_EQ(codes("01-02-03-B         \u2022  "), QStringList{"01-02-03-B"});
    EXPECT_EQ(codes("01-02-04-          \u2022  "), QStringList{});
}

TEST(StockAlarmRows, FollowTheLevelsOfTheCard)
{
    struct Case {
        AlarmLevels Levels;
        TAlarmPercent Percent;
        std::optional<AlarmGap> ToMin, ToRaisedMin, ToMax;
    };
    const Case cases[] = {
        // The example of a stock of 9,5 against 10, raised by 20 %, at 1,0000.
        {{9'500, 10, 0, 10'000}, 20, AlarmGap{500, 5'000}, AlarmGap{2'500, 25'000}, {}},
        // Without a raise the raised minimum is not shown; "do Max" may be negative.
        {{9'500, 10, 8, 10'000}, 0, AlarmGap{500, 5'000}, {}, AlarmGap{-1'500, -15'000}},
        // 100 % doubles the minimum.
        {{0, 10, 0, 10'000}, 100, AlarmGap{10'000, 100'000}, AlarmGap{20'000, 200'000}, {}},
        // No minimum: nothing to fill, even below zero.
        {{-1'000, 0, 0, 10'000}, 20, {}, {}, {}},
        // The maximum report shows only an excess.
        {{12'000, 0, 12, 10'000}, MaximumReport, {}, {}, {}},
        {{12'001, 0, 12, 10'000}, MaximumReport, {}, {}, AlarmGap{1, 10}},
        // Values are rounded to the ten-thousandth: 0,5 × 1,2345 = 0,61725.
        {{9'500, 10, 0, 12'345}, 0, AlarmGap{500, 6'173}, {}, {}},
    };
    for (const Case& c : cases) {
        const AlarmRow row = StockAlarmRow(c.Levels, c.Percent);
        EXPECT_EQ(row.ToMin, c.ToMin) << c.Levels.State;
        EXPECT_EQ(row.ToRaisedMin, c.ToRaisedMin) << c.Levels.State;
        EXPECT_EQ(row.ToMax, c.ToMax) << c.Levels.State;
    }
}
