// Day numbers, their texts, and the workstation's clock.
#pragma once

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

// "2026-03-10"; empty for day 0.
QString FormatDate(TDay day);

// The workstation's clock. Documents are dated by the firm's working date instead: see GetSystemDate.
QDateTime Now();
TDay Today();
TSeconds TimeOfDay();

// Stops the clock at a moment, for tests; nothing lets it run again.
void SetClock(std::optional<QDateTime> moment);
