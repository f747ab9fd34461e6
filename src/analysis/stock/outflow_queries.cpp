#include "analysis/stock/outflow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/sql.h"

std::vector<TOutflowLine> LoadOutflows(const OutflowFilter& filter)
{
    // A line belongs to the document of its second link when it has one. The two halves each find their lines by an
    // index, and the stock rows are summed apart, so that neither multiplies the other.
    const auto half = [&](const char* link, const char* condition) {
        return Sql("select F.VocabularyId,F.DisposedCount from document Q straight_join flow F on F.%s=Q.Id"
                   " where Q.StockId=%d and Q.RegDate>%d and Q.DocType in (%s) and F.Count>0%s",
                   Sql::Trusted(link), filter.StockId, filter.After, OutgoingDocKinds(), Sql::Trusted(condition));
    };
    return SelectAll<TOutflowLine>(
        "select O.VocabularyId,%s,ifnull(N.Count,0),O.Outflow from (select L.VocabularyId,sum(L.DisposedCount) Outflow"
        " from (%s union all %s) L group by L.VocabularyId) O join edge E on E.StockId=%d and "
        "E.VocabularyId=O.VocabularyId"
        " left join (select VocabularyId,sum(Count) Count from content where StockId=%3:d group by VocabularyId) N"
        " on N.VocabularyId=O.VocabularyId %s order by %s",
        ItemLabelColumns(), half("DocumentId", " and F.DoqumentId=0"), half("DoqumentId", ""), filter.StockId,
        JoinItem("O.VocabularyId"), ItemCodeLevels());
}
