#include "analysis/quality/executed_operation_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

namespace {

struct OperationRow {
    TId FlowId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    TDay DocDate = 0;
    TSeconds UnitTime = 0;
    TQuantity Executed = 0;
    TQuantity Defective = 0;
    TQuantity ShiftCount = 0;
    TQuantity PlannedCount = 0;
    bool ShiftWork = false;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    bool NoMul = false;
    TMoney WorkPrice = 0;
    TMoney Price = 0;
    QString Name;
    QString FirstName;
    QString EngineName;
    QString Symbol;
    qint64 Number = 0;
    QString Code;
    QString ProductName;
    QString OperationName;
    QString UnitCode;
    QString RepeatCode;
    QString RepeatName;
    QString DefectCode;
    QString DefectName;
};

Sql ReasonJoins(const ExecutedOperationFilter& filter)
{
    const bool extra = filter.Reason == OperationReason::ExtraOperation;
    const bool defect = filter.Reason == OperationReason::Defect;
    const auto join = [](bool inner) { return inner ? Sql("join") : Sql("left join"); };
    return Sql(" %s oprrepeat RP on RP.Id=P.OprRepeatId %s defect DF on DF.Id=P.DefectId", join(extra), join(defect));
}

std::vector<Sql> Conditions(const ExecutedOperationFilter& filter)
{
    // Only executions: a planned line may hold a work record too.
    std::vector<Sql> conditions{Sql("Q.DocType=%d and F.DisposedCount>0", TDocType::RPN)};
    if (filter.From > 0)
        conditions.push_back(Sql("Q.DocDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.DocDate<=%d", filter.To));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("P.EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("P.EngineId=%d", filter.EngineId));
    if (filter.TimedOnly)
        conditions.push_back(Sql("U.Time>0"));
    if (filter.Reason == OperationReason::Defect && filter.Repairable != filter.NotRepairable)
        conditions.push_back(filter.Repairable ? Sql("DF.Flag=1") : Sql("DF.Flag<>1"));
    if (!filter.OperationMask.isEmpty())
        conditions.push_back(ItemMaskCondition(filter.OperationMask));
    if (!filter.ProductMask.isEmpty())
        conditions.push_back(ItemMaskCondition(filter.ProductMask, "M"));
    return conditions;
}

} // namespace

std::vector<ExecutedOperation> LoadExecutedOperations(const ExecutedOperationFilter& filter)
{
    const Sql planned = filter.EmployerTime
                            ? Sql(" join operationflow R on R.FlowId=F.ReferenceId join flow V on V.Id=F.ReferenceId")
                            : Sql();
    const Sql plannedColumns = filter.EmployerTime ? Sql("R.EmployerCount,V.Count") : Sql("0,0");
    std::vector<ExecutedOperation> operations;
    for (OperationRow& row : SelectAll<OperationRow>(
             Sql("select F.Id,P.EmployerId,P.EngineId,Q.DocDate,U.Time,F.DisposedCount,P.DefectCount,%s,"
                 "P.Pmr=3 and P.Shift>0,P.Time,P.EmployerTime,P.OprNominator,P.OprDenominator,P.NoMul=1,P.WorkPrice,"
                 "F.Price,L.Name,L.FirstName,ifnull(G.Name,''),T.Code,M.Number,M.Code,MD.Name,D.Name,U.Code,"
                 "ifnull(RP.Code,''),ifnull(RP.Name,''),ifnull(DF.Code,''),ifnull(DF.Name,'')"
                 " from document Q straight_join flow F on F.DocumentId=Q.Id join operationout P on P.FlowId=F.Id",
                 plannedColumns) +
             planned +
             Sql(" join employer L on L.Id=P.EmployerId join commision M on M.Id=P.CommisionId"
                 " join commcode T on T.Id=M.CommCodeId %s %s join unit U on U.Id=D.UnitId"
                 " left join engine G on G.Id=P.EngineId",
                 JoinItemLevels("F.VocabularyId"), JoinItemLevels("M.VocabularyId", "M")) +
             ReasonJoins(filter) + Where(Conditions(filter)) + Sql(" order by F.Id,P.EmployerId,P.TimeStart"))) {
        operations.push_back({
            .FlowId = row.FlowId,
            .EmployerId = row.EmployerId,
            .EngineId = row.EngineId,
            .DocDate = row.DocDate,
            .UnitTime = row.UnitTime,
            .Executed = row.Executed,
            .Defective = row.Defective,
            .ShiftCount = row.ShiftCount,
            .PlannedCount = row.PlannedCount,
            .ShiftWork = row.ShiftWork,
            .Time = row.Time,
            .EmployerTime = row.EmployerTime,
            .OprNominator = row.OprNominator,
            .OprDenominator = row.OprDenominator,
            .NoMul = row.NoMul,
            .WorkPrice = row.WorkPrice,
            .Price = row.Price,
            .EmployerName = (row.Name.trimmed() + ' ' + row.FirstName.trimmed()).trimmed(),
            .EngineName = row.EngineName.trimmed(),
            .OrderText = FormatCommisionNumber(row.Symbol, row.Number, row.Code),
            .ProductName = std::move(row.ProductName),
            .OperationName = std::move(row.OperationName),
            .UnitCode = std::move(row.UnitCode),
            .RepeatCode = std::move(row.RepeatCode),
            .RepeatName = std::move(row.RepeatName),
            .DefectCode = std::move(row.DefectCode),
            .DefectName = std::move(row.DefectName),
            .OwnTime = filter.EmployerTime,
        });
    }
    return operations;
}
