// The shift terminal: a worker books his shift interval by interval, each filled with the operations he did in it
// or with one break.
#pragma once

#include "core/types.h"

#include <QString>

struct ShiftTerminalStart {
    int ShiftIndex = 0; // 0 to 2 for shifts I to III
    TDay Day = 0;
    int Interval = 0;
    TId EmployerId = 0;
    QString Pin;
};

void ExecuteWorkerTerminalAt(const ShiftTerminalStart& start);
// Shift I of today, from the first interval, for a worker still to be chosen.
void ExecuteWorkerTerminalToday();
