// The arithmetic of the revenue-and-expense ledger, without the database: the amounts of an entry and their sums, the
// numbering of entries, the printed sheets and the months that may be closed.
#pragma once

#include "core/definitions/accounting.h"
#include "core/result.h"
#include "core/types.h"

#include <QString>

#include <vector>

// The stored columns of an entry. Columns 9 and 14 are sums of others and are never stored.
struct BookAmounts {
    TMoney P7 = 0;
    TMoney P8 = 0;
    TMoney P10 = 0;
    TMoney P11 = 0;
    TMoney P12 = 0;
    TMoney P13 = 0;
    TMoney P15 = 0;

    TMoney P9() const { return P7 + P8; }
    TMoney P14() const { return P12 + P13; }
    // What an entry of the kind must have above zero to be saved.
    TMoney OfKind(TBookEventKind kind) const;
    BookAmounts& operator+=(const BookAmounts& other);
    bool operator==(const BookAmounts&) const = default;
};

struct BookMonth {
    int Year = 0;
    int Month = 0; // 1..12

    TDay FirstDay() const;
    TDay LastDay() const;
    BookMonth Previous() const; // December of the year before for January
    BookMonth Next() const;
    bool operator==(const BookMonth&) const = default;
    auto operator<=>(const BookMonth&) const = default;
};

BookMonth MonthOfDay(TDay day);
// A month 1 to 12 of a year that record days bear.
Result<> CheckBookMonth(BookMonth month);
// The month, the date of the event and the amounts that the entry's editor takes; an entry made from an invoice keeps
// the invoice's amounts, whatever they come to.
Result<> CheckBookEntryInput(BookMonth month, TDay docDate, const BookAmounts& amounts, bool typedIn);

// `closedDay` is the last day of the last closed month, 0 while none is.
bool IsBookMonthClosed(BookMonth month, TDay closedDay);

// Orders by document dates, rather than by the order of entry.
bool NumbersByDocDate(TBookNumbering numbering);
bool NumbersThroughYear(TBookNumbering numbering);
// Column 1: "3/5" for the third entry of May numbered by month, the running number of the year otherwise.
QString BookOrdinalText(TBookNumbering numbering, int positionInMonth, int ordinalInYear, int month);

// A sheet holds BookPageRows entries; a month starts on a sheet of its own.
int BookSheetsOf(int entries);
// The sheet on which a month starts, from the entries of each earlier month of the year.
int FirstBookSheet(const std::vector<int>& earlierMonthEntries);

// The sums that a printed sheet ends with.
struct BookSheet {
    int Number = 0;
    int First = 0; // the index of its first entry in the month
    int Count = 0;
    BookAmounts Page;    // "Suma strony"
    BookAmounts Carried; // "Przeniesienie z poprzedniej strony": the year before this sheet
    BookAmounts Month;   // from the start of the month to the end of this sheet
    BookAmounts Year;    // from the start of the year to the end of this sheet
};

std::vector<BookSheet> BookSheets(const std::vector<BookAmounts>& entries, int firstSheet, const BookAmounts& carried);

// The month that the close proposes from the calendar date: the month before, and from the 25th the one before that.
BookMonth ProposedCloseMonth(TDay today);
// The latest month that may be closed on the working date: the month before, and from the 21st the one before that.
BookMonth LatestClosableMonth(TDay workingDate);
// A month after the last closed one and not after the latest that may be closed.
bool IsClosableMonth(BookMonth month, TDay closedDay, TDay workingDate);
