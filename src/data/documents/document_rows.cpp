#include "data/documents/document_rows.h"

#include "core/session.h"
#include "core/sql/bulk.h"

TId InsertDocumentRow(const DocumentRow& row)
{
    const Sql insert("insert into document set Id=%d, DocType=%d, Corect=%d, StockId=%d, Number=%d, RegDate=%d, "
                     "DocDate=%d, UserId=%d, Info=nullif('%s','')",
                     row.Id, row.DocType, row.Corect, row.StockId, row.Number, row.RegDate, row.DocDate, CurrentUserId,
                     row.Info);
    if (row.Id == 0)
        return Insert(insert);
    Execute(insert);
    return row.Id;
}

TId InsertFlowRow(const FlowRow& row)
{
    InsertFlowRows({row});
    return Engine().LastInsertId();
}

TId InsertDetailRow(const StockPortion& portion)
{
    SaveDetailRows({portion});
    return Engine().LastInsertId();
}

void InsertFlowRows(const std::vector<FlowRow>& rows)
{
    InsertRows(Sql("flow (Id,DocumentId,DoqumentId,ReferenceId,VocabularyId,PartId,DetailId,Count,ActualCount,"
                   "DisposedCount,Price,Difference,Kind)"),
               rows, [](Sql& statement, const FlowRow& row) {
                   statement.Append("%d,%d,%d,%d,%d,%d,%d,%d,%7:d,%7:d,%d,%d,%d", row.Id, row.DocumentId,
                                    row.DoqumentId, row.ReferenceId, row.VocabularyId, row.PartId, row.DetailId,
                                    row.Count, row.Price, row.Difference, row.Kind);
               });
}

void SaveDetailRows(const std::vector<StockPortion>& portions)
{
    InsertRows(
        Sql("detail (Id,ContentId,FlowId,VocabularyId,Count,Kind)"), portions,
        [](Sql& statement, const StockPortion& row) {
            statement.Append("%d,%d,%d,%d,%d,%d", row.Id, row.LotId, row.FlowId, row.LocationId, row.Count, row.Kind);
        },
        Sql("on duplicate key update ContentId=values(ContentId), Count=values(Count)"));
}
