// The ledger's month on paper: sheets of two facing landscape pages, twelve entries to a sheet, each page ending with
// the sums of the sheet, those carried from before it, of the month and of the year.
#pragma once

#include "data/finance/book_entries.h"

void PrintBookMonth(const BookMonthList& list, BookMonth month, TBookNumbering numbering);
