// The rules of booking a shift interval by interval, without the database: which interval is shown, what the worker
// has declared for it and how it adds up, and the shift report's rows with the minutes of each interval.
#pragma once

#include "data/production/labour_documents.h"

#include <vector>

// A registered interval of a worker's shift. The start is unwrapped: a night shift goes on past 86,400 seconds.
struct ShiftInterval {
    TSeconds Start = 0;
    TSeconds Time = 0;
    bool operator==(const ShiftInterval&) const = default;
};

// What a row of the terminal is.
enum TShiftRowKind {
    NewOperation = 1,
    NewBreak = 2,
    Registered = 4,
    Amendment = 5,
};

inline constexpr TSeconds DaySeconds = 86'400;

inline TSeconds TimeOfDayOf(TSeconds unwrapped)
{
    return ((unwrapped % DaySeconds) + DaySeconds) % DaySeconds;
}

inline qint64 MinutesOf(TSeconds seconds)
{
    return (seconds >= 0 ? seconds + 30 : seconds - 30) / 60;
}

// The index cycles over the registered intervals and, last, the new one.
inline int PreviousInterval(int index, int count)
{
    return (count + index) % (count + 1);
}
inline int NextInterval(int index, int count)
{
    return (index + 1) % (count + 1);
}

// The length that "Czas do" gives: the minutes between the two times of day, negative past midnight.
qint64 IntervalMinutesBetween(TSeconds start, TSeconds end);

// Breaks are keyed by FlowIds below every other of the pending list: -1, -2, ...
TId NextBreakFlowId(const TPRList& pending);

// The pending entry that a chosen operation edits again: the same card line, or, for work outside the card, whose
// RequestId is 0, the same planned line. -1 when there is none.
int FindPendingOperation(const TPRList& pending, const TPRItem& chosen);

// The rows shown for an interval: its registered rows, each taking the figures of the amendment that is pending for
// it, then the pending entries that no registered row stands for. `RowIndex` links a row to its pending entry, -1
// for none.
TPRList ShownShiftRows(const TPRList& registered, const TPRList& pending);

struct IntervalSums {
    qint64 Entered = 0; // minutes
    qint64 Left = 0;
    // A row of the worker alone that does not take the whole interval.
    bool Blocked = false;
};

IntervalSums SumInterval(const TPRList& shown, qint64 intervalMinutes);
// Whether the row is one of the worker alone that does not take the whole interval.
bool IsPartialEmployerRow(const TPRItem& row, qint64 intervalMinutes);

// A step text that sorts by its number first: "9" before "10A".
inline QString StepSortText(const QString& step)
{
    return step.rightJustified(12);
}

// The hourly rate that an operation is booked at: that of the worker registered, or else the norm's.
TMoney ShiftWorkPrice(const TPRItem& line, TMoney workerRate);

// The shift report: one row per machine, order, step and operation, with the minutes of each interval.
struct ShiftReportRow {
    TPRItem Line;                    // the first booking of the group; `Count` and `EmployerTime` are the group's sums
    std::vector<TSeconds> SlotTimes; // the group's time in each slot, in the slots' order
};

struct ShiftReport {
    std::vector<ShiftInterval> Slots;
    std::vector<ShiftReportRow> Rows;
    TSeconds Total = 0;
};

// The bookings come ordered by machine, order, step, operation and start.
ShiftReport BuildShiftReport(const TPRList& bookings);
