// Day numbers, their texts, and the workstation's clock.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <QDateTime>

#include <optional>

// An invalid date is day 0, and the other way round.
TDay ToDay(QDate date);
TDay ToDay(int year, int month, int day);
QDate ToDate(TDay day);

int YearOf(TDay day);
TDay FirstDayOfMonth(TDay day);
TDay LastDayOfMonth(TDay day);
TDay FirstDayOfYear(int year);
TDay LastDayOfYear(int year);

// The days that a record may bear, 1990-01-01 to 2099-12-31. Any other is a slip of the keyboard, and the year change,
// the numbering and the printouts know nothing of it.
TDay FirstRecordDay();
TDay LastRecordDay();
bool IsRecordDay(TDay day);
// Refuses another day, naming the date: "Data dokumentu musi mieścić się między 1990-01-01 a 2099-12-31".
Result<> CheckRecordDay(TDay day, const QString& caption);
// The same for a date that may be left empty (day 0).
Result<> CheckRecordDayOrNone(TDay day, const QString& caption);

// "2026-03-10"; empty for day 0.
QString FormatDate(TDay day);

// The workstation's clock. Documents are dated by the firm's working date instead: see GetSystemDate.
QDateTime Now();
TDay Today();
// In whole seconds, rounded half up, but never past the last second of the day.
TSeconds TimeOfDay();

// Stops the clock at a moment, for tests; nothing lets it run again.
void SetClock(std::optional<QDateTime> moment);
