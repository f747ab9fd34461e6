#include "shopfloor/panel/operation_card_queries.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/production/labour_arithmetic.h"
#include "data/technology/card_lines.h"

namespace {

struct StartedRow {
    QString Symbol;
    qint64 Number = 0;
    QString Code;
    TDay RegDate = 0;
    TDay EndDate = 0;
    TDay CloseDate = 0;
    QString Info;
    QString PA, PB, PC, PD, ProductName;
    QString A, B, C, D, Name, SlotName;
    QString EngineName;
    QString EmployerName;
    QString EmployerFirstName;
    TSeconds DefaultTime = 0;
    TQuantity DisposedCount = 0;
    qint64 Nominator = 0;
    qint64 Denominator = 0;
    TId RequestId = 0;
    QString Description;
};

struct MaterialRow {
    int Weight = 0;
    int Ext = 0;
    QString A, B, C, D, Name, UnitCode;
    TQuantity Count = 0;
    TQuantity Done = 0;
};

} // namespace

std::optional<StartedOperation> GetStartedOperation(TId commisionId, TId flowId)
{
    const auto row = SelectOne<StartedRow>(
        Sql("select T.Code,M.Number,M.Code,M.RegDate,M.EndDate,M.CloseDate,ifnull(M.Info,''),ifnull(AM.Code,''),"
            "ifnull(BM.Code,''),ifnull(CM.Code,''),ifnull(DM.Code,''),ifnull(DM.Name,''),A.Code,B.Code,C.Code,D.Code,"
            "D.Name,C.Name,ifnull(G.Name,''),ifnull(L.Name,''),ifnull(L.FirstName,''),P.DefaultTime,F.DisposedCount,"
            "P.OprNominator,P.OprDenominator,N.RequestId,ifnull(R.Info,'') from operationflow P"
            " join flow F on F.Id=P.FlowId join commisioncontent N on N.FlowId=F.Id and N.CommisionId=%d"
            " join commision M on M.Id=N.CommisionId join commcode T on T.Id=M.CommCodeId"
            " left join vocabulary4 DM on DM.Id=M.VocabularyId left join vocabulary3 CM on CM.Id=DM.Parent"
            " left join vocabulary2 BM on BM.Id=CM.Parent left join vocabulary1 AM on AM.Id=BM.Parent"
            " join vocabulary4 D on D.Id=F.VocabularyId join vocabulary3 C on C.Id=D.Parent"
            " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
            " left join engine G on G.Id=P.EngineId left join employer L on L.Id=P.EmployerId"
            " left join commisionrequest R on R.Id=N.RequestId where P.FlowId=%d",
            commisionId, flowId));
    if (!row)
        return std::nullopt;
    const StartedRow& r = *row;
    return StartedOperation{
        .OrderNumber = FormatCommisionNumber(r.Symbol, r.Number, r.Code),
        .OrderDate = r.RegDate,
        .EndDate = r.EndDate,
        .CloseDate = r.CloseDate,
        .OrderInfo = r.Info,
        .ProductCode = r.PD.isEmpty() ? QString() : BuildIndexCode(r.PA, r.PB, r.PC, r.PD).trimmed(),
        .ProductName = r.ProductName,
        .OperationCode = BuildIndexCode(r.A, r.B, r.C, r.D).trimmed(),
        .OperationName = r.Name,
        .SlotName = r.SlotName,
        .EngineName = r.EngineName,
        .PlannedEmployer = (r.EmployerName + ' ' + r.EmployerFirstName).trimmed(),
        .DefaultTime = r.DefaultTime,
        .DetailOperations = r.Denominator != 0 ? MulDiv(r.DisposedCount, r.Nominator, r.Denominator) : 0,
        .RequestId = r.RequestId,
        .Description = r.Description,
    };
}

std::vector<CardMaterial> LoadOperationMaterials(TId commisionId, TId requestId)
{
    std::vector<CardMaterial> materials;
    if (requestId <= 0)
        return materials;
    for (const MaterialRow& row : SelectAll<MaterialRow>(
             Sql("select L.Weight,L.Ext,ifnull(A.Code,''),ifnull(B.Code,''),ifnull(C.Code,''),ifnull(D.Code,''),"
                 "ifnull(D.Name,''),ifnull(U.Code,''),L.Count,L.Done from commisionrequest L"
                 " left join vocabulary4 D on D.Id=L.VocabularyId left join vocabulary3 C on C.Id=D.Parent"
                 " left join vocabulary2 B on B.Id=C.Parent left join vocabulary1 A on A.Id=B.Parent"
                 " left join unit U on U.Id=D.UnitId where L.CommisionId=%d and L.Pmr=0 and L.ParentId=%d"
                 " order by L.Weight,L.Ext,L.Id",
                 commisionId, requestId))) {
        materials.push_back({.Step = FormatStep(row.Weight, row.Ext),
                             .Code = row.D.isEmpty() ? QString() : BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
                             .Name = row.Name,
                             .UnitCode = row.UnitCode,
                             .Count = row.Count,
                             .Done = row.Done});
    }
    return materials;
}

std::vector<ReceiptLine> LoadReceiptLines(TId employerId, TDay day)
{
    std::vector<ReceiptLine> lines;
    for (const auto& [id, symbol, number, code, product, count, operation, time, pmr] :
         SelectAll<TId, QString, qint64, QString, QString, TQuantity, QString, TSeconds, int>(
             Sql("select M.Id,T.Code,M.Number,M.Code,ifnull(R.Name,''),M.Count,D.Name,P.Time,P.Pmr from document Q"
                 " join flow F on F.DocumentId=Q.Id join operationout P on P.FlowId=F.Id"
                 " join commision M on M.Id=P.CommisionId join commcode T on T.Id=M.CommCodeId"
                 " join vocabulary4 D on D.Id=F.VocabularyId left join vocabulary4 R on R.Id=M.VocabularyId"
                 " where Q.DocDate=%d and Q.DocType=%d and F.DisposedCount>0 and P.EmployerId=%d order by M.Id,F.Id",
                 day, TDocType::RPN, employerId))) {
        lines.push_back({.CommisionId = id,
                         .OrderNumber = FormatCommisionNumber(symbol, number, code),
                         .ProductName = product,
                         .OrderCount = count,
                         .OperationName = operation,
                         .Time = LoadsEmployer(pmr) ? time : 0});
    }
    return lines;
}
