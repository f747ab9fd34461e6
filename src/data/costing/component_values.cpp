#include "data/costing/component_values.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"
#include "data/items/items.h"
#include "data/technology/card_lines.h"
#include "data/technology/cards.h"

namespace {

struct Entry {
    TId VocabularyId = 0;
    TQuantity Count = 0;
};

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
    std::vector<Entry> entries{{itemId, QuantityScale}};
    std::unordered_map<TId, size_t> places{{itemId, 0}};
    // Without a loop, every pass but the last opens an item one level deeper than the one before, so there are at
    // most as many of them as there are items.
    for (int pass = 1;; ++pass) {
        if (pass > int(entries.size()) + 1)
            return Refuse(LimitLoopText);
        bool replaced = false;
        const size_t count = entries.size();
        for (size_t at = 0; at < count; ++at) {
            const auto card = graph.Cards.find(entries[at].VocabularyId);
            if (entries[at].Count <= 0 || card == graph.Cards.end() || card->second.Lines.empty())
                continue;
            const TQuantity quantity = std::exchange(entries[at].Count, 0);
            for (const CostingCard::Line& line : card->second.Lines) {
                const TQuantity need = ScaleNorm(line.Count, card->second.Count, quantity);
                const auto [place, added] = places.try_emplace(line.VocabularyId, entries.size());
                if (added)
                    entries.push_back({line.VocabularyId, need});
                else
                    entries[place->second].Count += need;
            }
            replaced = true;
        }
        if (!expand || !replaced)
            break;
    }

    ComponentSums sums{};
    for (const Entry& entry : entries) {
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
    for (const auto& [productId, cardCount, itemId, count, waste, pmr] :
         SelectAll<TId, qint64, TId, TQuantity, TQuantity, TPmr>(
             "select limits.VocabularyId,limits.Count,L.VocabularyId,L.Count,L.Waste,L.Pmr from limits "
             "join limitcontent L on L.LimitId=limits.Id where Template=0 and NoMul=0 order by limits.Id,L.Id")) {
        CostingCard& card = graph.Cards[productId];
        card.Count = cardCount;
        card.Lines.push_back({itemId, count - (pmr == TPmr::Material ? waste : 0)});
    }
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
