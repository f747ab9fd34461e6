#include "shopfloor/labour/labour_document_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"
#include "data/technology/card_lines.h"
#include "shopfloor/labour/planning_line_rules.h"

namespace {

struct LineRow {
    ItemLabel Item;
    TId Id = 0;
    TQuantity Count = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    TSeconds UnitTime = 0;
    TId RequestId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    TQuantity EmployerCount = 0;
    TId OprRepeatId = 0;
    bool NoMul = false;
    int Pmr = 0;
    QString EmployerCode;
    QString EmployerName;
    QString EngineCode;
    QString EngineName;
    int Weight = 0; // the stage of the card line
    int Ext = 0;
};

TPRList LoadLabourLines(const Sql& count, const Sql& condition)
{
    TPRList lines;
    for (const LineRow& row : SelectAll<LineRow>(
             "select %s,F.Id,%s,F.DisposedCount,F.Price,ifnull(U.Time,0),ifnull(K.RequestId,0),ifnull(O.EmployerId,0),"
             "ifnull(O.EngineId,0),ifnull(O.OprNominator,0),ifnull(O.OprDenominator,0),ifnull(O.EmployerCount,0),"
             "ifnull(O.OprRepeatId,0),ifnull(O.NoMul,0),ifnull(O.Pmr,1),ifnull(P.Code,''),"
             "ifnull(concat(P.FirstName,' ',P.Name),''),ifnull(M.Code,''),ifnull(M.Name,''),ifnull(R.Weight,0),"
             "ifnull(R.Ext,0) from flow F %s "
             "left join operationflow O on O.FlowId=F.Id left join commisioncontent K on K.FlowId=F.Id "
             "left join commisionrequest R on R.Id=K.RequestId "
             "left join employer P on P.Id=O.EmployerId left join engine M on M.Id=O.EngineId "
             "where %s order by F.Id",
             ItemLabelColumns(), count, JoinItem("F.VocabularyId"), condition)) {
        lines.push_back({.Id = row.Id,
                         .RequestId = row.RequestId,
                         .VocabularyId = row.Item.Id,
                         .EmployerId = row.EmployerId,
                         .EngineId = row.EngineId,
                         .OprRepeatId = row.OprRepeatId,
                         .OprNominator = row.OprNominator,
                         .OprDenominator = row.OprDenominator,
                         .UnitTime = row.UnitTime,
                         .Count = row.Count,
                         .EmployerCount = row.EmployerCount,
                         .DisposedCount = row.DisposedCount,
                         .Price = row.Price,
                         .Code = row.Item.Code,
                         .Name = row.Item.Name,
                         .UnitCode = row.Item.UnitCode,
                         .EmployerCode = row.EmployerCode,
                         .EmployerName = row.EmployerName.trimmed(),
                         .EngineCode = row.EngineCode,
                         .EngineName = row.EngineName,
                         .StepText = row.RequestId >= 1 ? FormatStep(row.Weight, row.Ext) : QString(),
                         .Pmr = row.Pmr,
                         .NoMul = row.NoMul});
    }
    return lines;
}

} // namespace

TPRList LoadLabourDocumentLines(TId documentId)
{
    return LoadLabourLines(Sql("F.Count"), Sql("F.DocumentId=%d", documentId));
}

TPRList LoadOpenLabourLines(TId documentId)
{
    return LoadLabourLines(Sql("F.ActualCount"),
                           Sql("F.Kind=2 and F.DisposedCount>0 and F.Id in (select Id from flow where DocumentId=%d "
                               "union all select Id from flow where DoqumentId=%0:d)",
                               documentId));
}

std::optional<PlanningCardLine> GetPlanningCardLine(TId commisionId, TId requestId)
{
    const auto row = SelectOne<TId, TQuantity, TQuantity, TQuantity, bool, int, qint64, qint64, QString>(
        "select R.VocabularyId,R.Count,R.Waste,R.Done,R.NoMul,R.Pmr,R.Weight,R.Ext,C.Name from commisionrequest R %s "
        "where R.Id=%d and R.CommisionId=%d and R.Pmr in (%s)",
        JoinItemLevels("R.VocabularyId"), requestId, commisionId, LabourPmrs);
    if (!row)
        return std::nullopt;
    const auto& [itemId, count, waste, done, noMul, pmr, weight, ext, slot] = *row;
    return PlanningCardLine{.RequestId = requestId,
                            .ItemId = itemId,
                            .Count = count,
                            .Waste = waste,
                            .Done = done,
                            .NoMul = noMul,
                            .Pmr = pmr,
                            .StepText = QString::number(weight) + NumberToLetterSuffix(ext),
                            .SlotName = slot};
}
