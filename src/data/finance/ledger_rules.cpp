#include "data/finance/ledger_rules.h"

#include "core/dates.h"
#include "core/input_limits.h"

#include <QDate>

namespace {

BookMonth MonthsBack(BookMonth month, int count)
{
    for (int step = 0; step < count; ++step)
        month = month.Previous();
    return month;
}

} // namespace

TMoney BookAmounts::OfKind(TBookEventKind kind) const
{
    switch (kind) {
    case TBookEventKind::Revenue:
        return P7 + P8;
    case TBookEventKind::Purchase:
        return P10 + P11 + P13;
    case TBookEventKind::Expense:
        return P12 + P13;
    }
    return 0;
}

BookAmounts& BookAmounts::operator+=(const BookAmounts& other)
{
    P7 += other.P7;
    P8 += other.P8;
    P10 += other.P10;
    P11 += other.P11;
    P12 += other.P12;
    P13 += other.P13;
    P15 += other.P15;
    return *this;
}

TDay BookMonth::FirstDay() const
{
    return ToDay(Year, Month, 1);
}

TDay BookMonth::LastDay() const
{
    return LastDayOfMonth(FirstDay());
}

BookMonth BookMonth::Previous() const
{
    return Month == 1 ? BookMonth{Year - 1, 12} : BookMonth{Year, Month - 1};
}

BookMonth BookMonth::Next() const
{
    return Month == 12 ? BookMonth{Year + 1, 1} : BookMonth{Year, Month + 1};
}

BookMonth MonthOfDay(TDay day)
{
    const QDate date = ToDate(day);
    return {date.year(), date.month()};
}

bool IsBookMonthClosed(BookMonth month, TDay closedDay)
{
    return closedDay > 0 && month.FirstDay() <= closedDay;
}

bool NumbersByDocDate(TBookNumbering numbering)
{
    return numbering == TBookNumbering::MonthlyByDocDate || numbering == TBookNumbering::YearlyByDocDate;
}

bool NumbersThroughYear(TBookNumbering numbering)
{
    return numbering == TBookNumbering::YearlyByRegDate || numbering == TBookNumbering::YearlyByDocDate;
}

QString BookOrdinalText(TBookNumbering numbering, int positionInMonth, int ordinalInYear, int month)
{
    if (NumbersThroughYear(numbering))
        return QString::number(ordinalInYear);
    return QString("%1/%2").arg(positionInMonth).arg(month);
}

int BookSheetsOf(int entries)
{
    return (entries + BookPageRows - 1) / BookPageRows;
}

int FirstBookSheet(const std::vector<int>& earlierMonthEntries)
{
    int sheet = 1;
    for (const int entries : earlierMonthEntries)
        sheet += BookSheetsOf(entries);
    return sheet;
}

std::vector<BookSheet> BookSheets(const std::vector<BookAmounts>& entries, int firstSheet, const BookAmounts& carried)
{
    std::vector<BookSheet> sheets;
    BookAmounts month;
    BookAmounts year = carried;
    for (int first = 0; first < int(entries.size()); first += BookPageRows) {
        BookSheet& sheet = sheets.emplace_back();
        sheet.Number = firstSheet + int(sheets.size()) - 1;
        sheet.First = first;
        sheet.Count = std::min(BookPageRows, int(entries.size()) - first);
        sheet.Carried = year;
        for (int index = first; index < first + sheet.Count; ++index)
            sheet.Page += entries[index];
        month += sheet.Page;
        year += sheet.Page;
        sheet.Month = month;
        sheet.Year = year;
    }
    return sheets;
}

BookMonth ProposedCloseMonth(TDay today)
{
    const BookMonth current = MonthOfDay(today);
    return MonthsBack(current, ToDate(today).day() >= 25 ? 2 : 1);
}

BookMonth LatestClosableMonth(TDay workingDate)
{
    const BookMonth current = MonthOfDay(workingDate);
    return MonthsBack(current, ToDate(workingDate).day() >= 21 ? 2 : 1);
}

bool IsClosableMonth(BookMonth month, TDay closedDay, TDay workingDate)
{
    if (month.Month < 1 || month.Month > 12 || month.Year < 1900)
        return false;
    const bool afterClosed = closedDay == 0 || month.FirstDay() > FirstDayOfMonth(closedDay);
    return afterClosed && month <= LatestClosableMonth(workingDate);
}

Result<> CheckBookMonth(BookMonth month)
{
    return FirstRefusal({CheckLimit(month.Month, InputLimits::Month, "Miesiąc"),
                         CheckLimit(month.Year, InputLimits::RecordYear, "Rok")});
}

Result<> CheckBookEntryInput(BookMonth month, TDay docDate, const BookAmounts& amounts, bool typedIn)
{
    if (Result<> checked = FirstRefusal({CheckBookMonth(month), CheckRecordDay(docDate, "Data zdarzenia")}); !checked)
        return checked;
    if (!typedIn)
        return {};
    const std::pair<TMoney, int> columns[] = {{amounts.P7, 7},   {amounts.P8, 8},   {amounts.P10, 10},
                                              {amounts.P11, 11}, {amounts.P12, 12}, {amounts.P13, 13},
                                              {amounts.P15, 15}};
    for (const auto& [amount, column] : columns)
        if (Result<> checked =
                CheckLimit(amount, InputLimits::SignedSmallAmount, QString("Kwota kolumny %1").arg(column));
            !checked)
            return checked;
    return {};
}
