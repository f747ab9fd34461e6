#include "analysis/production/material_shortage_queries.h"

#include "core/definitions/kinds.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/stock.h"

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

std::vector<ShortageOrder> LoadShortageOrders()
{
    std::vector<ShortageOrder> orders;
    for (const auto& [id, key, number, code, product, count, done] :
         SelectAll<TId, QString, qint64, QString, ItemLabel, TQuantity, TQuantity>(
             "select M.Id,T.Code,M.Number,M.Code,%s,M.Count,M.Done from commision M join commcode T"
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
    if (orderIds.empty())
        return {};
    // Summed here: reading the lines of many orders is quicker than the server's grouping of them.
    QHash<TId, TQuantity> needed;
    for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(
             "select VocabularyId,Count-Done from commisionrequest where CommisionId in (%s)", orderIds))
        needed[itemId] += count;
    if (needed.empty())
        return {};
    TDatabaseIdArray items(needed.keyBegin(), needed.keyEnd());
    std::ranges::sort(items);
    std::vector<Need> needs;
    for (const auto& [item, price] : SelectAll<ItemLabel, TMoney>(
             "select %s,D.Price from %s where D.Id in (%s) and %s order by %s", ItemLabelColumns(), ItemTables(), items,
             ItemKindCondition(NeededKinds), ItemCodeLevels()))
        needs.push_back({.Item = item, .Price = price, .Count = needed.value(item.Id)});
    if (needs.empty())
        return {};
    items.clear();
    for (const Need& need : needs)
        items.push_back(need.Item.Id);
    QHash<TId, TQuantity> reserved;
    for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(
             "select VocabularyId,sum(Count) from reservationwait where CommisionId in (%s) and VocabularyId in (%s)"
             " group by VocabularyId",
             orderIds, items))
        reserved[itemId] = count;
    // The open orders and the reservations waiting on them are summed apart, so that neither repeats the other.
    QHash<TId, TQuantity> inProduction;
    for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(
             "select VocabularyId,sum(Count-Done) from commision where CloseDate=0 and VocabularyId in (%s)"
             " group by VocabularyId union all"
             " select W.VocabularyId,-sum(W.Count) from reservationwait W join commision M on M.Id=W.ExCommisionId"
             " and M.VocabularyId=W.VocabularyId where M.CloseDate=0 and W.VocabularyId in (%0:s)"
             " group by W.VocabularyId",
             items))
        inProduction[itemId] += count;
    const std::map<TId, TQuantity> free = LoadFreeStockCounts(items);
    MaterialShortage shortage{.HasNeeds = true};
    for (const Need& need : needs) {
        const auto stock = free.find(need.Item.Id);
        const TQuantity missing = need.Count - reserved.value(need.Item.Id) - (stock != free.end() ? stock->second : 0);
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
