#include "analysis/stock/document_turnover_queries.h"

#include "core/sql/sql.h"

std::vector<TurnoverRow> LoadDocumentTurnover(const DocumentTurnoverFilter& filter)
{
    const Sql until = filter.To > 0 ? Sql(" and Q.RegDate<=%d", filter.To) : Sql();
    return SelectAll<TurnoverRow>(
        "select S.VocabularyId,%s,S.DocType,S.InPeriod,S.Value,S.Difference,S.Count from (select F.VocabularyId,"
        "Q.DocType,Q.RegDate>=%d InPeriod,sum(floor(0.001*F.Count*F.Price+0.5)) Value,sum(F.Difference) Difference,"
        "sum(F.Count) Count from document Q join flow F on F.DocumentId=Q.Id where Q.StockId=%d and Q.DocType<>%d"
        " and Q.DocType<>%d%s group by 1,2,3) S %s order by %s,S.VocabularyId,S.DocType,S.InPeriod",
        ItemLabelColumns(), filter.From, filter.StockId, TDocType::BO, TDocType::BZ, until, JoinItem("S.VocabularyId"),
        ItemCodeLevels());
}
