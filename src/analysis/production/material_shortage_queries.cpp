#include "analysis/production/material_shortage_queries.h"

#include "core/definitions/kinds.h"
#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/stock.h"
#include "data/production/production_orders.h"

#include <QHash>

namespace {

// Raw materials, semi-finished and finished products and goods are needed; tools and services are not.
const TIndexKinds NeededKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product, TIndexKind::Goods};

struct Need {
    ItemLabel Item;
    TMoney Price = 0;
    TQuantity Count = 0;
};

} // namespace

// The orders go first (straight join): from the catalogue, the server walked every item and sorted what it found.
std::vector<ShortageOrder> LoadShortageOrders()
{
    std::vector<ShortageOrder> orders;
    for (const auto& [id, key, number, code, product, count, done] :
         SelectAll<TId, QString, qint64, QString, ItemLabel, TQuantity, TQuantity>(
             "select straight_join M.Id,T.Code,M.Number,M.Code,%s,M.Count,M.Done from commision M join commcode T"
             " on T.Id=M.CommCodeId %s where M.CloseDate=0 and T.CommType=%d order by M.Id",
             ItemLabelColumns(), JoinItem("M.VocabularyId"), int(TCommType::Product)))
        orders.push_back({.Id = id,
                          .Number = FormatCommisionNumber(key, number, code),
                          .Product = product,
                          .Count = count,
                          .Done = done});
    return orders;
}

MaterialShortage LoadMaterialShortage(const TDatabaseIdArray& orderIds)
{
    const OneMoment moment;
    const std::map<TId, TQuantity> needed = SumOrderRequirements(orderIds);
    if (needed.empty())
        return {};
    TDatabaseIdArray items;
    items.reserve(needed.size());
    for (const auto& [itemId, count] : needed)
        items.push_back(itemId);
    // The free stock needs only the items, so it is read beside the rest; an item that is not needed is never looked
    // up in it.
    auto free = ReadBeside([&items] { return LoadFreeStockCounts(items); });
    std::vector<Need> needs;
    for (const auto& [item, price] : SelectAllBinary<ItemLabel, TMoney>(
             "select %s,D.Price from %s where %s and %s order by %s", ItemLabelColumns(), ItemTables(),
             AmongIds("D.Id", items), ItemKindCondition(NeededKinds), ItemCodeLevels())) {
        if (const auto need = needed.find(item.Id); need != needed.end())
            needs.push_back({.Item = item, .Price = price, .Count = need->second});
    }
    if (needs.empty())
        return {};
    TDatabaseIdArray ticked = DistinctIds(orderIds);
    const IdPositions tickedPlaces(ticked);
    QHash<TId, TQuantity> reserved;
    for (const auto& [commisionId, itemId, count] : SelectAllBinary<TId, TId, TQuantity>(
             "select CommisionId,VocabularyId,Count from reservationwait where %s", AmongIds("CommisionId", ticked))) {
        if (tickedPlaces.Of(commisionId) >= 0)
            reserved[itemId] += count;
    }
    // The open orders and the reservations waiting on them are summed apart, so that neither repeats the other.
    QHash<TId, TQuantity> inProduction;
    for (const auto& [itemId, count] : SelectAllBinary<TId, TQuantity>(
             "select VocabularyId,sum(Count-Done) from commision where CloseDate=0 and %s group by VocabularyId"
             " union all select W.VocabularyId,-sum(W.Count) from reservationwait W join commision M"
             " on M.Id=W.ExCommisionId and M.VocabularyId=W.VocabularyId where M.CloseDate=0 and %s"
             " group by W.VocabularyId",
             AmongIds("VocabularyId", items), AmongIds("W.VocabularyId", items)))
        inProduction[itemId] += count;
    const std::map<TId, TQuantity> freeCounts = free.get();
    MaterialShortage shortage{.HasNeeds = true};
    for (const Need& need : needs) {
        const auto stock = freeCounts.find(need.Item.Id);
        const TQuantity missing =
            need.Count - reserved.value(need.Item.Id) - (stock != freeCounts.end() ? stock->second : 0);
        if (missing <= 0)
            continue;
        shortage.Rows.push_back({.Item = need.Item,
                                 .Missing = missing,
                                 .Price = std::max<TMoney>(need.Price, 0),
                                 .Value = need.Price > 0 ? MulDiv(need.Price, missing, 1000) : 0,
                                 .InProduction = inProduction.value(need.Item.Id)});
    }
    return shortage;
}
