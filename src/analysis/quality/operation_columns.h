// The columns and sums that the lists of executed operations share, and the texts of their figures.
#pragma once

#include "analysis/frame/analysis_window.h"
#include "analysis/quality/operation_figures.h"

namespace OperationCol {
ColumnOf<ExecutedOperation> Order();
ColumnOf<ExecutedOperation> Product();
ColumnOf<ExecutedOperation> Employer();
ColumnOf<ExecutedOperation> Engine();
ColumnOf<ExecutedOperation> Operation();
// "TJ" or "TPZ", for a set-up.
ColumnOf<ExecutedOperation> Kind();
// A quantity of the operation in pieces of the product, sorted by the quantity itself.
ColumnOf<ExecutedOperation> Pieces(const QString& title, TQuantity (*count)(const ExecutedOperation&));
// The defective quantity in pieces, empty where none was defective.
ColumnOf<ExecutedOperation> DefectivePieces(const QString& title);
ColumnOf<ExecutedOperation> RealTime();
ColumnOf<ExecutedOperation> Date();
} // namespace OperationCol

// "Razem czas" and "Razem koszt" of the rows.
std::vector<AnalysisSum<ExecutedOperation>> TimeAndCostSums(TSeconds (*time)(const ExecutedOperation&),
                                                            TMoney (*cost)(const ExecutedOperation&));

// "2:30:00", or empty where the time is not positive.
QString PositiveTimeText(TSeconds seconds);
