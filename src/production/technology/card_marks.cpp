#include "production/technology/card_marks.h"

QString OperationMark(const LimitContentRow& row)
{
    return QString(row.UnitTime > 0 ? "T" : "O") + (row.Line.NoMul ? "PZ" : "J");
}

QString NoMulMark(const LimitContentRow& row)
{
    if (!row.Line.NoMul)
        return {};
    return row.Line.IsMaterial() ? "MP" : OperationMark(row);
}

QString AssignmentMark(TPmr pmr)
{
    switch (pmr) {
    case TPmr::Employee:
        return "P—";
    case TPmr::Machine:
        return "—M";
    case TPmr::EmployeeAndMachine:
        return "PM";
    default:
        return {};
    }
}
