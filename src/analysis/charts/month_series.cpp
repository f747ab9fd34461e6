#include "analysis/charts/month_series.h"

#include "analysis/frame/analysis_filters.h"
#include "core/dates.h"
#include "core/numbers.h"

#include <QLocale>

#include <algorithm>

namespace {

const QString Separator = QString("  ") + QChar(0xB7) + QChar(0xB7) + QChar(0xB7) + "  ";

int MonthIndex(int year, int month)
{
    return year * 12 + month - 1;
}

int MonthIndexOf(TDay day)
{
    const QDate date = ToDate(day);
    return MonthIndex(date.year(), date.month());
}

} // namespace

TDay StartOfMonth(TDay day)
{
    return day > 0 ? FirstDayOfMonth(day) : 0;
}

TDay EndOfMonth(TDay day)
{
    return day > 0 ? LastDayOfMonth(day) : 0;
}

MonthSeries BuildMonthSeries(TDay from, TDay to, std::vector<MonthTotal> totals)
{
    std::ranges::sort(totals, {}, [](const MonthTotal& total) { return MonthIndex(total.Year, total.Month); });
    if (totals.empty() && (from <= 0 || to <= 0))
        return {};
    const int first = from > 0 ? MonthIndexOf(from) : MonthIndex(totals.front().Year, totals.front().Month);
    const int last = to > 0 ? MonthIndexOf(to) : MonthIndex(totals.back().Year, totals.back().Month);

    MonthSeries series;
    auto total = totals.begin();
    qint64 sum = 0;
    bool sold = false;
    for (int index = first; index <= last; ++index) {
        MonthBar bar{.Year = index / 12, .Month = index % 12 + 1};
        while (total != totals.end() && MonthIndex(total->Year, total->Month) < index)
            ++total;
        if (total != totals.end() && MonthIndex(total->Year, total->Month) == index) {
            bar.Value = total->Value;
            sum += total->Value;
            sold = true;
        }
        series.Bars.push_back(bar);
    }
    if (sold)
        series.Average = RoundDiv(sum, std::ssize(series.Bars));
    return series;
}

QString ChartPeriodText(TDay from, TDay to)
{
    return from <= 0 && to <= 0 ? QString("Cały okres")
                                : PeriodText(std::max<TDay>(from, 0), std::max<TDay>(to, 0)).trimmed();
}

QString ChartFootText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + Separator;
    return (Separator + text).trimmed();
}

QString ShortMonthName(int month)
{
    return QLocale(QLocale::Polish).monthName(month, QLocale::ShortFormat);
}
