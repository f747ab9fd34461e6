// The times of day that the shop-floor terminals propose and record for operations.
#pragma once

#include "core/result.h"
#include "core/types.h"

struct OperationEndQuery {
    TId EmployerId = 0;
    int Shift = 1;
    TDay Date = 0;
    bool Latest = true; // the latest end of those started before Time, else the earliest of those started after it
    TSeconds Time = 0;
};

// The firm's start time of shift 1, 2 or 3; 6:00, 14:00 and 22:00 unless it is set.
TSeconds GetShiftStart(int shift);

// The end of one of the employee's operations on that shift and day; the start of the shift when there is none.
TSeconds FindEmployerOperationEnd(const OperationEndQuery& query);

// Notes the time at which a planned operation is started. Only the first stamp counts.
Result<> StampOperationDefaultTime(TId flowId);
