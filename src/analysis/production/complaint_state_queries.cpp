#include "analysis/production/complaint_state_queries.h"

#include "core/sql/sql.h"

TReclamationList LoadComplaintState(const ComplaintStateFilter& filter)
{
    std::vector<Sql> conditions{
        // A correction's added lines name the corrected RW too, which is linked to the same order.
        Sql("Q.DocType=%d and Q.Corect=0 and S.StockType=%d and T.CommType in (%d,%d)", TDocType::RW, TStockType::REK,
            TCommType::NonProduct, TCommType::NonProduction),
    };
    if (filter.From > 0)
        conditions.push_back(Sql("Q.RegDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.RegDate<=%d", filter.To));
    const Sql where = Where(conditions);
    // A line belongs to the RW as its own document or as the document that a correction added it to: each half finds
    // its lines by an index, after the warehouses' RW by theirs.
    const auto half = [&](const char* link) {
        return Sql("select straight_join F.VocabularyId,F.ActualCount,F.DisposedCount,F.Price from stock S"
                   " join document Q on Q.StockId=S.Id join documentcommision DM on DM.DocumentId=Q.Id"
                   " join commision M on M.Id=DM.CommisionId join commcode T on T.Id=M.CommCodeId"
                   " join flow F on F.%s=Q.Id and F.ActualCount>0%s",
                   Sql::Trusted(link), where);
    };
    // Summed before the items are joined, which are then few.
    return SelectAll<TReclamationRecord>(
        "select %s,G.Issued,G.InRepair,G.Value from (select L.VocabularyId,sum(L.ActualCount) Issued,"
        "sum(L.DisposedCount) InRepair,sum(floor(0.001*L.DisposedCount*L.Price+0.5)) Value from (%s union all %s) L"
        " group by L.VocabularyId having InRepair>0) G %s order by G.VocabularyId",
        ItemLabelColumns(), half("DocumentId"), half("DoqumentId"), JoinItem("G.VocabularyId"));
}
