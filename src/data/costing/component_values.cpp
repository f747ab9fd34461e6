#include "data/costing/component_values.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"
#include "data/items/items.h"
#include "data/technology/card_lines.h"
#include "data/technology/cards.h"

namespace {

TComponentSum SumOfKind(TIndexKind kind)
{
    switch (kind) {
    case TIndexKind::Tool:
        return TComponentSum::Tools;
    case TIndexKind::ExternalService:
        return TComponentSum::Services;
    case TIndexKind::Operation:
        return TComponentSum::Operations;
    default:
        return TComponentSum::Materials;
    }
}

} // namespace

Result<ComponentSums> SumComponentValues(const CostingGraph& graph, TId itemId, bool expand, bool average)
{
    const Result<ExplosionList> entries =
        Explosion({{itemId, QuantityScale}}, graph.Cards, {.NetOfWaste = true, .AllLevels = expand});
    if (!entries)
        return Refuse(entries.error());
    ComponentSums sums{};
    for (const ExplosionEntry& entry : *entries) {
        if (entry.Count == 0)
            continue;
        const auto item = graph.Items.find(entry.VocabularyId);
        const TMoney price = item == graph.Items.end() ? NoPrice : average ? item->second.Average : item->second.Price;
        const TIndexKind kind = item == graph.Items.end() ? TIndexKind::RawMaterial : item->second.Kind;
        sums[size_t(SumOfKind(kind))] += MulDiv(entry.Count, price, QuantityScale);
    }
    return sums;
}

CostingGraph LoadCostingGraph(bool withAverages)
{
    CostingGraph graph;
    graph.Cards = LoadAllExplosionCards();
    for (const auto& [id, price, kind] :
         SelectAll<TId, TMoney, TIndexKind>("select D.Id,D.Price,A.WordType from %s", ItemTables()))
        graph.Items[id] = {.Kind = kind, .Price = price, .Average = price};
    if (!withAverages)
        return graph;
    std::unordered_map<TId, std::pair<Wide, Wide>> stock;
    for (const auto& [id, count, price] :
         SelectAll<TId, TQuantity, TMoney>("select VocabularyId,Count,Price from content")) {
        auto& [counted, value] = stock[id];
        counted += count;
        value += Wide(count) * price;
    }
    for (const auto& [id, sums] : stock) {
        const auto item = graph.Items.find(id);
        const TMoney average = sums.first != 0 ? RoundDiv(sums.second, sums.first) : 0;
        if (item != graph.Items.end() && average > 0)
            item->second.Average = average;
    }
    return graph;
}
