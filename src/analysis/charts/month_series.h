// The months of a monthly sales chart: one bar for every calendar month of the period, empty where nothing was sold,
// and the average over all of them.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>
#include <vector>

// What was sold in one month, in thousandths of the chart's unit (of a quantity, or of the currency).
struct MonthTotal {
    int Year = 0;
    int Month = 0; // 1-12
    qint64 Value = 0;
};

struct MonthBar {
    int Year = 0;
    int Month = 0;
    std::optional<qint64> Value; // none for a month without sales

    bool operator==(const MonthBar&) const = default;
};

struct MonthSeries {
    std::vector<MonthBar> Bars;
    // Over every month of the period, those without sales counting 0; none when nothing was sold.
    std::optional<qint64> Average;
};

// The start moved to the first day of its month, the end to the last; an empty date stays empty.
TDay StartOfMonth(TDay day);
TDay EndOfMonth(TDay day);

// From the month of `from` to the month of `to`; an empty bound is the first or last month with sales, so an open
// period never reaches back to months before the firm sold anything.
MonthSeries BuildMonthSeries(TDay from, TDay to, std::vector<MonthTotal> totals);

// "od 2026-03-01 do 2026-05-31", "od 2026-03-01", "do 2026-05-31", or "Cały okres".
QString ChartPeriodText(TDay from, TDay to);

// The foot of a chart: the lines, each followed by "  ···  ", wrapped in the same on both sides and trimmed.
QString ChartFootText(const QStringList& lines);

// The locale's short name of the month: "sty", "lut" ...
QString ShortMonthName(int month);
