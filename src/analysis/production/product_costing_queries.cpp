#include "analysis/production/product_costing_queries.h"

#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/items/items.h"

#include <algorithm>
#include <unordered_set>

CostingData LoadCostingData(const std::vector<ProductEntry>& products, bool lastPrices)
{
    const OneMoment moment;
    std::unordered_set<TId> items;
    for (const ProductEntry& product : products)
        items.insert(product.Item.Id);
    CostingData data{.Cards = LoadExplosionCards(TDatabaseIdArray(items.begin(), items.end()))};
    for (const auto& [product, card] : data.Cards) {
        items.insert(product);
        for (const ExplosionCard::Line& line : card.Lines)
            items.insert(line.VocabularyId);
    }
    TDatabaseIdArray ids(items.begin(), items.end());
    if (ids.empty())
        return data;
    std::ranges::sort(ids);
    // The prices need only the items, so they are read beside their labels.
    auto prices = ReadBeside([&ids, lastPrices] { return LoadIndexPrices(ids, !lastPrices); });
    const IdPositions asked(ids);
    for (ItemLabel& label : SelectAllBinary<ItemLabel>("select %s from %s where %s", ItemLabelColumns(), ItemTables(),
                                                       AmongIds("D.Id", ids))) {
        if (asked.Of(label.Id) >= 0)
            data.Labels[label.Id] = std::move(label);
    }
    data.Prices = prices.get();
    return data;
}

std::vector<ItemLabel> LoadItemsByMask(const QString& mask, TIndexKinds kinds)
{
    return SelectAll<ItemLabel>("select %s from %s where %s and %s order by %s", ItemLabelColumns(), ItemTables(),
                                ItemMaskCondition(mask), ItemKindCondition(kinds), ItemCodeLevels());
}

std::vector<ProductEntry> LoadOpenOrderProducts(TId orderId)
{
    return SelectAll<ProductEntry>("select %s,O.Count-O.Done from orderrequest O %s where O.OrderId=%d and"
                                   " O.Count>O.Done order by O.Id",
                                   ItemLabelColumns(), JoinItem("O.VocabularyId"), orderId);
}
