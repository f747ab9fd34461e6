#include "core/dates.h"

#include "core/input_limits.h"

#include <algorithm>

namespace {

constexpr qint64 JulianDayOfDayZero = 2'415'019; // 1899-12-30

std::optional<QDateTime> StoppedClock;

QDate CalendarDate(TDay day)
{
    return QDate::fromJulianDay(JulianDayOfDayZero + day);
}

} // namespace

TDay ToDay(QDate date)
{
    return date.isValid() ? date.toJulianDay() - JulianDayOfDayZero : 0;
}

TDay ToDay(int year, int month, int day)
{
    return ToDay(QDate(year, month, day));
}

TDay FirstRecordDay()
{
    return ToDay(int(InputLimits::RecordYear.Least), 1, 1);
}

TDay LastRecordDay()
{
    return ToDay(int(InputLimits::RecordYear.Largest), 12, 31);
}

bool IsRecordDay(TDay day)
{
    return day >= FirstRecordDay() && day <= LastRecordDay();
}

Result<> CheckRecordDay(TDay day, const QString& caption)
{
    if (IsRecordDay(day))
        return {};
    return Refuse(OutOfRangeText(caption, FormatDate(FirstRecordDay()), FormatDate(LastRecordDay())));
}

Result<> CheckRecordDayOrNone(TDay day, const QString& caption)
{
    return day == 0 ? Result<>{} : CheckRecordDay(day, caption);
}

QDate ToDate(TDay day)
{
    return day == 0 ? QDate() : CalendarDate(day);
}

int YearOf(TDay day)
{
    return CalendarDate(day).year();
}

TDay FirstDayOfMonth(TDay day)
{
    return day - CalendarDate(day).day() + 1;
}

TDay LastDayOfMonth(TDay day)
{
    return FirstDayOfMonth(day) + CalendarDate(day).daysInMonth() - 1;
}

TDay FirstDayOfYear(int year)
{
    return ToDay(year, 1, 1);
}

TDay LastDayOfYear(int year)
{
    return ToDay(year, 12, 31);
}

QString FormatDate(TDay day)
{
    if (day == 0)
        return {};
    // Written digit by digit, since a printout or a list formats the date of every one of its rows.
    int year = 0, month = 0, dayOfMonth = 0;
    CalendarDate(day).getDate(&year, &month, &dayOfMonth);
    if (year < 1 || year > 9999)
        return CalendarDate(day).toString(Qt::ISODate);
    char16_t text[]{u'0', u'0', u'0', u'0', u'-', u'0', u'0', u'-', u'0', u'0'};
    const auto put = [&](int end, int value) {
        for (int at = end - 1; value > 0; --at, value /= 10)
            text[at] = static_cast<char16_t>(u'0' + value % 10);
    };
    put(4, year);
    put(7, month);
    put(10, dayOfMonth);
    return QString::fromUtf16(text, std::size(text));
}

QDateTime Now()
{
    return StoppedClock ? *StoppedClock : QDateTime::currentDateTime();
}

TDay Today()
{
    return ToDay(Now().date());
}

TSeconds TimeOfDay()
{
    constexpr TSeconds LastSecond = 24 * 3600 - 1;
    return std::min<TSeconds>((Now().time().msecsSinceStartOfDay() + 500) / 1000, LastSecond);
}

void SetClock(std::optional<QDateTime> moment)
{
    StoppedClock = std::move(moment);
}
