#include "analysis/sales/sell_index_queries.h"

#include "core/sql/sql.h"

std::vector<TSellIndexItem> LoadSellIndexes(const SellIndexFilter& filter)
{
    // The lines are summed by item first, so that only the items sold meet the catalogue. The item's tables take the
    // prefix X: D and I are the documents'. Over every item the server would rather sum the lines of each item of the
    // catalogue in turn, reading them through the item's index, which takes about twice as long as reading the
    // invoices' lines once; under a mask it may keep that way, since it then reads few items.
    const Sql mask = ItemMaskCondition(filter.ItemMask, "X");
    const bool everyItem = mask.Bytes() == "true";
    return SelectAll<TSellIndexItem>(
        "select S.VocabularyId,%s,S.Count,S.Netto,S.Value from (select C.VocabularyId,sum(C.Count) Count,"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)) Netto,sum(C.Value) Value"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
        "%s group by C.VocabularyId) S %s vocabulary4 XD on XD.Id=S.VocabularyId"
        " join vocabulary3 XC on XC.Id=XD.Parent join vocabulary2 XB on XB.Id=XC.Parent"
        " join vocabulary1 XA on XA.Id=XB.Parent left join unit XU on XU.Id=XD.UnitId where %s order by %s",
        ItemLabelColumns("X"), SalesConditions(filter.Sales, false), Sql::Trusted(everyItem ? "straight_join" : "join"),
        mask, ItemCodeLevels("X"));
}
