// What the analyses of quality and performance make of an executed operation: its norm time, the time and cost of its
// defective part and of an extra operation, and the ratios with keys to sort them by. Pure, over loaded rows.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>
#include <vector>

// An executed operation: a line of a labour execution (RPN) with its work record.
struct ExecutedOperation {
    TId FlowId = 0;
    TId EmployerId = 0;
    TId EngineId = 0; // 0 for work without a machine
    TDay DocDate = 0;
    TSeconds UnitTime = 0;  // seconds per unit of the operation's unit; 0 for a unit that is no time
    TQuantity Executed = 0; // of the operation's unit
    TQuantity Defective = 0;
    TQuantity ShiftCount = 0;   // the employee's part of the planned line, in shift work
    TQuantity PlannedCount = 0; // of the planned line
    bool ShiftWork = false;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0; // the employee's own, in shift work
    qint64 OprNominator = 0;   // pieces of the product per unit of the operation, as a fraction
    qint64 OprDenominator = 0;
    bool NoMul = false;   // a set-up
    TMoney WorkPrice = 0; // pay per hour
    TMoney Price = 0;     // of the line, per unit
    QString EmployerName;
    QString EngineName;
    QString OrderText;
    QString ProductName;
    QString OperationName;
    QString UnitCode;
    QString RepeatCode;
    QString RepeatName;
    QString DefectCode;
    QString DefectName;
    // Read with the employee's own time and share in shift work ("Czas wg pracownika").
    bool OwnTime = false;

    bool Timed() const { return UnitTime > 0; }
};

// Where the employee's own time was read, shift work counts his own duration and his share of the planned line.
struct OperationTimes {
    TSeconds Norm = 0;
    TSeconds Defect = 0; // the norm time of the defective part
    TSeconds Real = 0;
};
OperationTimes TimesOf(const ExecutedOperation& operation);

// The quantity that an extra or defective operation is counted by: in shift work with the employee's own time, his
// part of the plan.
TQuantity ReasonCount(const ExecutedOperation& operation);
// A quantity of the operation in pieces of the product.
TQuantity ProductPieces(const ExecutedOperation& operation, TQuantity count);
// An extra operation costs its duration at the pay rate, or, on a unit that is no time, its quantity at the line's
// price.
TMoney ExtraOperationCost(const ExecutedOperation& operation);
// The defective part's share of the duration at the pay rate, or its quantity at the line's price.
TMoney DefectCost(const ExecutedOperation& operation);
// The share of the duration that the defective part took; none when nothing was executed.
std::optional<TSeconds> DefectDuration(const ExecutedOperation& operation);

// `part` of `whole` in tenths of a percent; none for a whole that is not positive.
std::optional<TPercent> Ratio(qint64 part, qint64 whole);
// A key that orders ratios as their values do, those without a value first. Any two keys compare, so the order is a
// strict weak one also where a whole is 0.
qint64 RatioKey(qint64 part, qint64 whole);
// "83,3", or `none` where there is no ratio.
QString RatioText(qint64 part, qint64 whole, const QString& none = {});

// The operations summed for each employee, or for each machine; work without a machine counts for no machine.
struct ResourcePerformance {
    TId Id = 0;
    QString Name;
    OperationTimes Times;
};
std::vector<ResourcePerformance> SumPerResource(const std::vector<ExecutedOperation>& operations, bool byMachines);
