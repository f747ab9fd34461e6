#include "analysis/quality/operation_columns.h"

#include "core/numbers.h"

namespace OperationCol {

ColumnOf<ExecutedOperation> Order()
{
    return Col::Code("Zlecenie", &ExecutedOperation::OrderText);
}

ColumnOf<ExecutedOperation> Product()
{
    return Col::Text("Wyrób", &ExecutedOperation::ProductName);
}

ColumnOf<ExecutedOperation> Employer()
{
    return Col::Text("Pracownik", &ExecutedOperation::EmployerName);
}

ColumnOf<ExecutedOperation> Engine()
{
    return Col::Text("Maszyna", &ExecutedOperation::EngineName);
}

ColumnOf<ExecutedOperation> Operation()
{
    return Col::Text("Operacja", &ExecutedOperation::OperationName);
}

ColumnOf<ExecutedOperation> Kind()
{
    return Col::Text("Rodzaj", [](const ExecutedOperation& row) { return QString(row.NoMul ? "TPZ" : "TJ"); })
        .Tight()
        .SortBy(&ExecutedOperation::NoMul);
}

ColumnOf<ExecutedOperation> Pieces(const QString& title, TQuantity (*count)(const ExecutedOperation&))
{
    return Col::Code(title,
                     [count](const ExecutedOperation& row) { return FormatDecimal3(ProductPieces(row, count(row))); })
        .Right()
        .SortBy([count](const ExecutedOperation& row) { return count(row); });
}

ColumnOf<ExecutedOperation> DefectivePieces(const QString& title)
{
    return Col::Code(title,
                     [](const ExecutedOperation& row) {
                         return row.Defective > 0 ? FormatDecimal3(ProductPieces(row, row.Defective)) : QString();
                     })
        .Right()
        .SortBy(&ExecutedOperation::Defective);
}

ColumnOf<ExecutedOperation> RealTime()
{
    return Col::Duration("Czas rzeczywisty", [](const ExecutedOperation& row) { return TimesOf(row).Real; });
}

ColumnOf<ExecutedOperation> Date()
{
    return Col::Date("Data", &ExecutedOperation::DocDate);
}

} // namespace OperationCol

std::vector<AnalysisSum<ExecutedOperation>> TimeAndCostSums(TSeconds (*time)(const ExecutedOperation&),
                                                            TMoney (*cost)(const ExecutedOperation&))
{
    return {{.Name = "ESumTime",
             .Caption = "Razem czas",
             .Of = time,
             .Format = [](qint64 seconds) { return SecondsToTimeText(seconds); }},
            {.Name = "ESumValue", .Caption = "Razem koszt", .Of = cost}};
}

QString PositiveTimeText(TSeconds seconds)
{
    return seconds > 0 ? SecondsToTimeText(seconds) : QString();
}
