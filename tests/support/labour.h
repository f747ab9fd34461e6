// Planned labour for tests, written row by row as a registered PPN leaves it, and the RPN that realised part of it.
#pragma once

#include "core/types.h"
#include "support/production.h"

struct TestPlannedLine {
    TId CommisionId = 0;
    TId RequestId = 0; // 0 outside the card
    TId ItemId = 0;
    TQuantity Count = 0;
    TQuantity Executed = 0; // realised by RPN: lowers DisposedCount
    TId EmployerId = 0;
    TId EngineId = 0;
    int Pmr = 1;
    bool NoMul = false;
    qint64 OprNominator = 1000;
    qint64 OprDenominator = 1000;
    TMoney Price = 0;
    TDay Date = 0; // the working date when 0
};

// A PPN of one line, counted against its card line. Returns the flow line.
TId AddPlannedLine(const TestPlannedLine& line);

// An order of 25 frames by the frame card, its cutting line and the worker KOWAL, for the tests of planned labour.
struct CuttingOrder {
    // Call it once the database is ready.
    void AddCuttingOrder();
    // A PPN line of the cutting on KOWAL, with `executed` of it realised by an RPN of today.
    TId PlanCutting(TQuantity count, TQuantity executed = 0) const;
    // The same on `employee`, 0 for nobody.
    TId PlanCuttingOf(TId employee, TQuantity count, TQuantity executed = 0) const;

    FrameCard Card;
    TId Order = 0;
    TId CuttingRequest = 0;
    TId Worker = 0;
};
