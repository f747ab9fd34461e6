#include "analysis/stock/document_turnover_queries.h"

#include "core/sql/sql.h"

std::vector<TurnoverRow> LoadDocumentTurnover(const DocumentTurnoverFilter& filter)
{
    // Every line of the warehouse's history is summed, so the sums are grouped by one integer, which the server does
    // in about half the time that three columns take. The sums then meet the catalogue item by item: starting from the
    // whole catalogue, the server would look each of its items up among the sums.
    const Sql until = filter.To > 0 ? Sql(" and Q.RegDate<=%d", filter.To) : Sql();
    return SelectAll<TurnoverRow>(
        "select straight_join S.VocabularyId,%s,S.DocType,S.InPeriod,S.Value,S.Difference,S.Count from (select"
        " F.VocabularyId,Q.DocType,Q.RegDate>=%d InPeriod,sum(floor(0.001*F.Count*F.Price+0.5)) Value,"
        "sum(F.Difference) Difference,sum(F.Count) Count from document Q join flow F on F.DocumentId=Q.Id"
        " where Q.StockId=%d and Q.DocType<>%d and Q.DocType<>%d%s group by F.VocabularyId<<32|Q.DocType<<1|InPeriod)"
        " S %s order by %s,S.VocabularyId,S.DocType,S.InPeriod",
        ItemLabelColumns(), filter.From, filter.StockId, TDocType::BO, TDocType::BZ, until, JoinItem("S.VocabularyId"),
        ItemCodeLevels());
}
