#include "analysis/sales/sell_index_queries.h"

#include "core/sql/sql.h"

std::vector<TSellIndexItem> LoadSellIndexes(const SellIndexFilter& filter)
{
    // The item's tables take the prefix X: D and I are the documents'.
    std::vector<Sql> conditions = SalesConditionList(filter.Sales, false);
    conditions.push_back(ItemMaskCondition(filter.ItemMask, "X"));
    return SelectAll<TSellIndexItem>(
        "select C.VocabularyId,%s,sum(C.Count),"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)),sum(C.Value)"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id %s"
        "%s group by C.VocabularyId order by %s",
        ItemLabelColumns("X"), JoinItem("C.VocabularyId", "X"), Where(conditions), ItemCodeLevels("X"));
}
