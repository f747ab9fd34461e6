// What the shift terminal reads and writes: the intervals a worker has booked on a shift of a day, their operations
// and breaks, registering an interval and deleting the last one. Operations are found through the date of their
// RPN; breaks have no document and carry the negated day as their RequestId.
#pragma once

#include "core/result.h"
#include "data/production/shift_rules.h"

#include <optional>
#include <vector>

struct ShiftKey {
    TId EmployerId = 0;
    int Shift = 1;
    TDay Day = 0;
};

struct ShiftState {
    std::vector<ShiftInterval> Intervals; // the distinct intervals booked, by start
    TSeconds NewStart = 0;                // where the next starts: the end of the last work booked, else the shift's
};

// The intervals booked and the start of the next, read at one moment.
ShiftState LoadShiftState(const ShiftKey& key);
// The operations and breaks booked in the interval that starts at `start`, as registered rows.
TPRList LoadIntervalRows(const ShiftKey& key, TSeconds start);
// Every booking of the shift, by machine, order, step, operation and start.
TPRList LoadShiftBookings(const ShiftKey& key);

// The machine of the operation on the same item that the worker ended at that time of day; 0 when there is none.
TId FindContinuedEngine(const ShiftKey& key, TSeconds timeOfDay, TId vocabularyId);

// The open planned lines of the order (of every open order for none) that the worker may take: those planned for him,
// and those planned for nobody among the operations that he can do (all of them when he has none listed).
TPRList LoadTerminalOperations(TId employerId, TId commisionId);

struct ShiftBooking {
    ShiftKey Key;
    TId StockId = 0; // of the operations warehouse
    TSeconds Start = 0;
    TSeconds Time = 0;
    bool NewInterval = true;
    // New operations, breaks and amendments of registered rows, by `RowKind`.
    TPRList Entries;
};

// Registers an interval in one transaction: the amendments, an RPN for each order's new operations, dated on the
// shift's day, and, in a new interval, the breaks. Every operation is booked for the worker of the key, at his rate.
// A new interval is refused when another terminal has booked past its start meanwhile, and when it holds more than
// one break. Gives the RPN documents that it registered.
Result<std::vector<TId>> RegisterShiftInterval(const ShiftBooking& booking);

// Deletes the last interval booked: its RPN documents are corrected back to nothing, then its operations and breaks
// deleted, all in one transaction. Refused for any other interval.
Result<> DeleteShiftInterval(const ShiftKey& key, TSeconds start);
