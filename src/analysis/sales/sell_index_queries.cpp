#include "analysis/sales/sell_index_queries.h"

#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

#include <unordered_map>

namespace {

struct SoldItem {
    TQuantity Count = 0;
    TMoney Netto = 0;
    TMoney Value = 0;
};

} // namespace

std::vector<TSellIndexItem> LoadSellIndexes(const SellIndexFilter& filter)
{
    // Its documents are read first, then their lines in parts beside.
    const OneMoment moment;
    // The documents first, then their lines, summed by item here. Only the items sold then meet the catalogue. The
    // item's tables take the prefix X: D and I are the documents'.
    const auto documents =
        SelectAllBinary<TId>("select D.Id from invoice D left join invoice I on I.Id=D.CorectedId%s order by D.Id",
                             SalesConditions(filter.Sales, false));
    std::unordered_map<TId, SoldItem> sold;
    for (const SoldLine& line : LoadSoldLines(documents)) {
        SoldItem& item = sold[line.ItemId];
        item.Count += line.Count;
        item.Netto += line.Netto;
        item.Value += line.Value;
    }
    if (sold.empty())
        return {};
    TDatabaseIdArray itemIds;
    itemIds.reserve(sold.size());
    for (const auto& [itemId, sums] : sold)
        itemIds.push_back(itemId);
    std::ranges::sort(itemIds);
    std::vector<TSellIndexItem> rows;
    rows.reserve(sold.size());
    for (const ItemLabel& label : SelectAll<ItemLabel>(
             "select %s from vocabulary4 XD join vocabulary3 XC on XC.Id=XD.Parent join vocabulary2 XB on "
             "XB.Id=XC.Parent"
             " join vocabulary1 XA on XA.Id=XB.Parent left join unit XU on XU.Id=XD.UnitId where %s and %s order by %s",
             ItemLabelColumns("X"), AmongIds("XD.Id", itemIds), ItemMaskCondition(filter.ItemMask, "X"),
             ItemCodeLevels("X"))) {
        if (const auto found = sold.find(label.Id); found != sold.end())
            rows.push_back({label.Id, label, found->second.Count, found->second.Netto, found->second.Value});
    }
    return rows;
}
