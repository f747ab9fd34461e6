#include "analysis/stock/outflow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/sql.h"

#include <unordered_map>

std::vector<TOutflowLine> LoadOutflows(const OutflowFilter& filter)
{
    // A line belongs to the document of its second link when it has one. The two halves each find their lines by an
    // index, and the stock rows are summed apart, so that neither multiplies the other.
    const auto half = [&](const char* link, const char* condition) {
        return Sql("select F.VocabularyId,F.DisposedCount from document Q straight_join flow F on F.%s=Q.Id"
                   " where Q.StockId=%d and Q.RegDate>%d and Q.DocType in (%s) and F.Count>0%s",
                   Sql::Trusted(link), filter.StockId, filter.After, OutgoingDocKinds(), Sql::Trusted(condition));
    };
    std::vector<TOutflowLine> lines = SelectAll<TOutflowLine>(
        "select O.VocabularyId,%s,0,O.Outflow from (select L.VocabularyId,sum(L.DisposedCount) Outflow"
        " from (%s union all %s) L group by L.VocabularyId) O join edge E on E.StockId=%d and "
        "E.VocabularyId=O.VocabularyId %s order by %s",
        ItemLabelColumns(), half("DocumentId", " and F.DoqumentId=0"), half("DoqumentId", ""), filter.StockId,
        JoinItem("O.VocabularyId"), ItemCodeLevels());
    // The stock of the warehouse is summed once for all its items, rather than looked up for each.
    std::unordered_map<TId, TQuantity> stock;
    for (const auto& [id, count] : SelectAll<TId, TQuantity>(
             "select VocabularyId,sum(Count) from content where StockId=%d group by VocabularyId", filter.StockId))
        stock.emplace(id, count);
    for (TOutflowLine& line : lines) {
        if (const auto count = stock.find(line.Id); count != stock.end())
            line.Stock = count->second;
    }
    return lines;
}
