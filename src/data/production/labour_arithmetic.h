// The arithmetic of the labour boards beside that of the lines (labour_rules.h): norm times, the work value, the
// work-centre filter, the order of card steps, the marks of a pending plan and the hint of a line. No SQL.
#pragma once

#include "core/types.h"
#include "data/production/labour_documents.h"
#include "data/production/labour_rules.h"

#include <QString>

#include <functional>
#include <optional>

// The norm time of a line's `Count`.
TSeconds NormTime(const TPRItem& line);
// The employee's time of a planned line: of `EmployerCount` on a line of employee and machine, else of `Count`.
TSeconds EmployerNormTime(const TPRItem& line);
// The products that `amount` of the line stands for, in thousandths.
TQuantity DetailOperationsOf(const TPRItem& line, TQuantity amount);
// The value of work of `seconds` at an hourly rate in ten-thousandths.
TMoney WorkValue(TSeconds seconds, TMoney hourlyRate);

// "P-", "-M" or "PM"; empty for anything else.
QString PmrText(int pmr);
inline bool LoadsEmployer(int pmr)
{
    return (pmr & PmrEmployer) != 0;
}
inline bool LoadsEngine(int pmr)
{
    return (pmr & PmrEngine) != 0;
}

// Sorts card steps such as "20.b": the stage before the first dot is aligned to the right, so that 9.a comes
// before 10.
QString StepSortKey(const QString& step);

// A work centre: the first one, two or three level codes of the operation items, written "AA", "AA-BB", "AA-BB-CC".
// An empty code matches every code of its level.
struct WorkCentre {
    QString A;
    QString B;
    QString C;

    bool IsAll() const { return A.isEmpty() && B.isEmpty() && C.isEmpty(); }
    bool Matches(const QString& a, const QString& b, const QString& c) const;
};

WorkCentre ParseWorkCentre(const QString& text);

// What the line list's hint says about a line: the product, the operation and whether it lies on the card, its mode
// and amount, and the employee and machine with their loads. A load that is not given is left out.
struct LabourHintLoads {
    std::optional<TSeconds> Employer;
    std::optional<TSeconds> Engine;
};

QString LabourLineHint(const TPRItem& line, const QString& productName, TQuantity amount, const LabourHintLoads& loads);

// The marks of a pending plan against the card: 1 when a line takes more than its card line still had open when it
// was planned (shared with the lines before it on the same card line), or lies outside the card; 2 when it leaves
// some open; 0 when it takes exactly what was open.
std::vector<int> PlanMarks(const TPRList& plan);
