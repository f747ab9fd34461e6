// What an item's components are worth, by their technology cards: its materials, tools, services and operations. The
// cards, kinds and prices are read once for a whole recalculation, and each item is then valued in memory.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"
#include "data/technology/explosion.h"

#include <array>
#include <unordered_map>

struct CostingItem {
    TIndexKind Kind = TIndexKind::RawMaterial;
    TMoney Price = 0; // the record price
    TMoney Average =
        0; // the weighted average of the deliveries in stock, or the record price where that is not positive
};

struct CostingGraph {
    ExplosionCards Cards;
    std::unordered_map<TId, CostingItem> Items;
};

enum class TComponentSum { Materials, Tools, Services, Operations };
// Ten-thousandths, in the order of TComponentSum.
using ComponentSums = std::array<TMoney, 4>;

// One unit of the item, valued at its components' prices. With `expand` a component that has a card is replaced by
// what is on it, down to items without one; without, only the item's own card is opened. An item without a card is
// valued as itself. A component without a record is valued at -1. Refused when the cards go round in a loop.
Result<ComponentSums> SumComponentValues(const CostingGraph& graph, TId itemId, bool expand, bool average);

// The averages are read only when asked for.
CostingGraph LoadCostingGraph(bool withAverages);
