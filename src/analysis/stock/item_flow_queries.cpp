#include "analysis/stock/item_flow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/sql.h"

std::vector<TIndexFlowRecord> LoadItemFlows(const ItemFlowFilter& filter)
{
    if (filter.StockId <= 0)
        return {};
    // Summed by item in the server, before the lines meet the catalogue.
    const Sql outgoing("Q.DocType in (%s)", OutgoingDocKinds());
    const Sql inPeriod("Q.RegDate>=%d", filter.From);
    const Sql until = filter.To > 0 ? Sql(" and Q.RegDate<=%d", filter.To) : Sql();
    return SelectAll<TIndexFlowRecord>(
        "select S.VocabularyId,%s,S.Income,S.Outcome,S.Stock from (select F.VocabularyId,"
        "sum(if(%s or not %s,0,F.Count)) Income,sum(if(%1:s and %2:s,F.Count,0)) Outcome,"
        "sum(if(%1:s,-F.Count,F.Count)) Stock from document Q join flow F on F.DocumentId=Q.Id"
        " where Q.StockId=%3:d and Q.DocType<>%d and Q.DocType<>%d%s group by F.VocabularyId) S %s order by %s",
        ItemLabelColumns(), outgoing, inPeriod, filter.StockId, TDocType::BO, TDocType::BZ, until,
        JoinItem("S.VocabularyId"), ItemCodeLevels());
}

bool IsItemFlowShown(const TIndexFlowRecord& row, bool deadOnly, bool activeOnly)
{
    const bool still = row.Income == 0 && row.Outcome == 0;
    if (deadOnly)
        return still && (!activeOnly || row.Stock != 0);
    return !activeOnly || !still || row.Stock != 0;
}
