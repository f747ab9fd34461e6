#include "analysis/sales/sell_index_queries.h"

#include "core/sql/sql.h"

std::vector<TSellIndexItem> LoadSellIndexes(const SellIndexFilter& filter)
{
    // The lines are summed by item first, so that only the items sold meet the catalogue. The item's tables take the
    // prefix X: D and I are the documents'.
    return SelectAll<TSellIndexItem>(
        "select S.VocabularyId,%s,S.Count,S.Netto,S.Value from (select C.VocabularyId,sum(C.Count) Count,"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)) Netto,sum(C.Value) Value"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
        "%s group by C.VocabularyId) S %s where %s order by %s",
        ItemLabelColumns("X"), SalesConditions(filter.Sales, false), JoinItem("S.VocabularyId", "X"),
        ItemMaskCondition(filter.ItemMask, "X"), ItemCodeLevels("X"));
}
