#include "data/documents/document_lines.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"

namespace {

struct LoadedRow {
    TId Id = 0;
    TQuantity Count = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    TId PartId = 0;
    TId DetailId = 0;
    TId DetailFlowId = 0;
    TId LocationId = 0;
};

struct LoadedCardLine {
    TId Id = 0;
    qint64 Nominator = 0;
    qint64 Denominator = 0;
};

Sql RowsOf(TDatabaseIdArray documentIds, TFlowMode mode)
{
    // No document has the id 0, but most rows have it in `DoqumentId`.
    std::erase(documentIds, 0);
    if (mode == TFlowMode::Registered)
        return Sql("select DocumentId Owner,Id,Count,0 Open from flow where DocumentId in (%s)", documentIds);
    const auto present = [&](const Sql& owner) {
        return Sql("select %s Owner,Id,ActualCount Count,DisposedCount Open from flow where %0:s in (%s) and %s>0",
                   owner, documentIds, mode == TFlowMode::Actual ? Sql("ActualCount") : Sql("DisposedCount"));
    };
    return Sql("%s union all %s", present(Sql("DocumentId")), present(Sql("DoqumentId")));
}

// `cardRow` names the row whose card link a line gets.
TFlowList LoadLines(const TDatabaseIdArray& documentIds, TFlowMode mode, const Sql& cardRow)
{
    TFlowList lines;
    for (const auto& [row, item, unitId, card, cardItem, cardUnitId] :
         SelectAll<LoadedRow, ItemLabel, TId, LoadedCardLine, ItemLabel, TId>(
             "select F.Id,K.Count,K.Open,F.Price,F.PartId,F.DetailId,L.FlowId,L.VocabularyId,%s,U.Id,"
             "R.Id,T.Nominator,T.Denominator,%s,RU.Id from (%s) K straight_join flow F on F.Id=K.Id "
             "left join detail L on L.Id=F.DetailId left join commisioncontent T on T.FlowId=%s "
             "left join commisionrequest R on R.Id=T.RequestId %s %s order by K.Owner,F.Id",
             ItemLabelColumns(), ItemLabelColumns("R"), RowsOf(documentIds, mode), cardRow,
             LeftJoinItem("F.VocabularyId"), LeftJoinItem("R.VocabularyId", "R"))) {
        lines.push_back({
            .Id = row.Id,
            .VocabularyId = item.Id,
            .Count = row.Count,
            .Price = row.Price,
            .LocationItemId = row.LocationId,
            .PartId = row.PartId,
            .DetailId = row.DetailId,
            .RequestId = card.Id,
            .RequirementItemId = cardItem.Id,
            .ConvertedCount = card.Id == 0 ? 0 : MulDiv(row.Count, card.Nominator, card.Denominator),
            .DisposedCount = row.DisposedCount,
            .DetailFlowId = row.DetailFlowId,
            .UnitId = unitId,
            .Code = item.Code,
            .Name = item.Name,
            .UnitCode = item.UnitCode,
            .RequirementUnitId = cardUnitId,
            .RequirementCode = cardItem.Code,
            .RequirementName = cardItem.Name,
            .RequirementUnitCode = cardItem.UnitCode,
        });
    }
    return lines;
}

} // namespace

TFlowList LoadDocumentFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode)
{
    return LoadLines(documentIds, mode, Sql("0"));
}

TFlowList LoadCommisionFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode)
{
    return LoadLines(documentIds, mode, Sql("F.Id"));
}

TFlowList LoadReturnCommisionFlowList(const TDatabaseIdArray& documentIds, TFlowMode mode)
{
    return LoadLines(documentIds, mode, Sql("F.ReferenceId"));
}
