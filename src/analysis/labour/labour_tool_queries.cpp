#include "analysis/labour/labour_tool_queries.h"

#include "core/dates.h"
#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/document_number.h"

QString TEmployerToolRecord::Kind() const
{
    if (NoMul)
        return NotTimed ? "OPZ" : "TPZ";
    return NotTimed ? "OPJ" : "TJ";
}

std::optional<qint64> TEmployerToolRecord::Efficiency() const
{
    if (Time <= 0 || NotTimed)
        return std::nullopt;
    return RoundDiv(Wide(100) * NormTime, Time);
}

namespace {

struct LabourRow {
    TId EmployerId = 0;
    QString FirstName;
    QString Name;
    TId EngineId = 0;
    QString EngineName;
    TId CommisionId = 0;
    QString Symbol;
    qint64 Number = 0;
    QString Code;
    TId DocumentId = 0;
    qint64 DocumentNumber = 0;
    QString StockCode;
    TId VocabularyId = 0;
    QString A, B, C, D, OperationName;
    TSeconds Time = 0;
    TMoney Value = 0;
    TSeconds NormTime = 0;
    TMoney NormValue = 0;
    TQuantity Count = 0;
    bool NoMul = false;
    TSeconds UnitTime = 0;
    QString UnitCode;
};

// Where a machine's work was shared on a shift, the employee's own time and his share of the planned line.
Sql TimeColumns(bool employerTime)
{
    if (!employerTime)
        return Sql("sum(if(F.DisposedCount>0,P.Time,0)),"
                   "sum(if(U.Time<>0 and F.DisposedCount>0,floor(P.Time*P.WorkPrice/3600+0.5),"
                   "floor(0.001*F.DisposedCount*F.Price+0.5))),"
                   "sum(floor(0.001*F.DisposedCount*U.Time+0.5)),sum(floor(0.001*F.DisposedCount*F.Price+0.5))");
    const Sql own("if(P.Pmr=3 and P.Shift>0,P.EmployerTime,P.Time)");
    const Sql share("if(P.Pmr=3 and P.Shift>0,R.EmployerCount,V.Count)/V.Count");
    return Sql("sum(if(F.DisposedCount>0,%s,0)),"
               "sum(if(U.Time<>0 and F.DisposedCount>0,floor(%0:s*P.WorkPrice/3600+0.5),"
               "floor(0.001*F.DisposedCount*F.Price+0.5))),"
               "sum(floor(0.001*F.DisposedCount*U.Time*%s+0.5)),sum(floor(0.001*F.DisposedCount*F.Price*%1:s+0.5))",
               own, share);
}

} // namespace

std::vector<TEmployerToolRecord> LoadLabourTool(const LabourToolFilter& filter)
{
    std::vector<Sql> conditions{Sql("Q.DocDate>=%d and Q.DocDate<=%d and Q.DocType=%d", filter.From,
                                    filter.To > 0 ? filter.To : Today(), TDocType::RPN)};
    if (filter.PerUnit != filter.SetUp)
        conditions.push_back(filter.PerUnit ? Sql("P.NoMul<>1") : Sql("P.NoMul=1"));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("P.EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("P.EngineId=%d", filter.EngineId));
    if (filter.CommisionId > 0)
        conditions.push_back(Sql("P.CommisionId=%d", filter.CommisionId));
    std::vector<Sql> groups;
    if (!filter.HideEmployers)
        groups.push_back(Sql("P.EmployerId"));
    if (!filter.HideEngines)
        groups.push_back(Sql("P.EngineId"));
    if (!filter.HideOrders)
        groups.push_back(Sql("P.CommisionId"));
    if (!filter.HideDocuments)
        groups.push_back(Sql("Q.Id"));
    groups.push_back(Sql("D.Id"));
    groups.push_back(Sql("P.NoMul"));
    // The documents of the period first, through their date; a share needs the planned line that the line realises.
    const Sql planned = filter.EmployerTime
                            ? Sql(" join flow V on V.Id=F.ReferenceId join operationflow R on R.FlowId=F.ReferenceId")
                            : Sql();
    std::vector<TEmployerToolRecord> records;
    for (const LabourRow& row : SelectAll<LabourRow>(
             Sql("select E.Id,E.FirstName,E.Name,ifnull(G.Id,0),ifnull(G.Name,''),M.Id,T.Code,M.Number,M.Code,Q.Id,"
                 "Q.Number,S.Code,D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,") +
             TimeColumns(filter.EmployerTime) +
             Sql(",sum(F.DisposedCount),P.NoMul,U.Time,U.Code from document Q straight_join flow F on F.DocumentId=Q.Id"
                 " join operationout P on P.FlowId=F.Id") +
             planned +
             Sql(" join employer E on E.Id=P.EmployerId join commision M on M.Id=P.CommisionId"
                 " join commcode T on T.Id=M.CommCodeId join stock S on S.Id=Q.StockId"
                 " join vocabulary4 D on D.Id=F.VocabularyId join vocabulary3 C on C.Id=D.Parent"
                 " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent join unit U on U.Id=D.UnitId"
                 " left join engine G on G.Id=P.EngineId") +
             Where(conditions) + Sql(" group by ") + Sql::Join(groups, ","))) {
        records.push_back({
            .EmployerId = filter.HideEmployers ? 0 : row.EmployerId,
            .EngineId = filter.HideEngines ? 0 : row.EngineId,
            .VocabularyId = row.VocabularyId,
            .DocumentId = filter.HideDocuments ? 0 : row.DocumentId,
            .CommisionId = filter.HideOrders ? 0 : row.CommisionId,
            .Time = row.Time,
            .Value = row.Value,
            .NormTime = row.NormTime,
            .NormValue = row.NormValue,
            .Count = row.Count,
            .EmployerName = filter.HideEmployers ? QString() : (row.FirstName + ' ' + row.Name).trimmed(),
            .EngineName = filter.HideEngines ? QString() : row.EngineName,
            .OrderText = filter.HideOrders ? QString() : FormatCommisionNumber(row.Symbol, row.Number, row.Code),
            .DocumentText = filter.HideDocuments
                                ? QString()
                                : FormatDocumentNumber(false, TDocType::RPN, row.DocumentNumber, row.StockCode),
            .UnitCode = row.UnitCode,
            .Code = BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
            .Name = row.OperationName,
            .NoMul = row.NoMul,
            .NotTimed = row.UnitTime <= 0,
        });
    }
    return records;
}
