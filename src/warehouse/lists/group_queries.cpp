#include "warehouse/lists/group_queries.h"

#include "core/sql/sql.h"
#include "data/items/item_sql.h"

// Without "DoqumentId>0" the server reads all of `flow` for a long list of documents, and without the forced index for
// a short one: nearly every line has DoqumentId 0, so the server takes the index for useless. The sums come first, so
// that only their items are joined.
TFlowList LoadGroupedLines(const TDatabaseIdArray& documentIds)
{
    TFlowList lines;
    for (const auto& [item, count, price] : SelectAll<ItemLabel, TQuantity, TMoney>(
             "select straight_join %s,G.Total,G.Price from (select VocabularyId,Price,sum(DisposedCount) Total from"
             " (select VocabularyId,Price,DisposedCount from flow where DocumentId in (%s) and DisposedCount>0"
             " union all select VocabularyId,Price,DisposedCount from flow force index (DoqumentId)"
             " where DoqumentId>0 and DoqumentId in (%1:s) and DisposedCount>0) F"
             " group by VocabularyId,Price) G %s order by %s,G.Price",
             ItemLabelColumns(), documentIds, JoinItem("G.VocabularyId"), ItemCodeLevels())) {
        TFlowItem& line = lines.emplace_back(LineOfItem(item));
        line.Count = count;
        line.Price = price;
    }
    return lines;
}
