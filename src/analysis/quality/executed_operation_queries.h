// The one read of the analyses of quality and performance: the executed operations of labour executions in a period,
// for operations or for products of a code template, of an employee and a machine, and those with an extra-operation
// code or a defect code only.
#pragma once

#include "analysis/quality/operation_figures.h"

enum class OperationReason { Any, ExtraOperation, Defect };

struct ExecutedOperationFilter {
    TDay From = 0; // no bound when 0
    TDay To = 0;
    QString OperationMask; // of the operation item; none when empty
    QString ProductMask;   // of the production order's product
    TId EmployerId = 0;
    TId EngineId = 0;
    // Shift work counts the employee's own time and share; only executions of a planned line are read.
    bool EmployerTime = true;
    bool TimedOnly = false; // operations on a unit of time
    OperationReason Reason = OperationReason::Any;
    // For sums per resource: the dates, codes and pieces of the operations are not read.
    bool SumsOnly = false;
    // Of the defects, the repairable and the others.
    bool Repairable = true;
    bool NotRepairable = true;
};

std::vector<ExecutedOperation> LoadExecutedOperations(const ExecutedOperationFilter& filter);
