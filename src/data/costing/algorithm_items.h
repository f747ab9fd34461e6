// Which items a costing algorithm prices: each item has at most one, in `vocabulary4.AlgoritmId`.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

// The kinds whose items are assigned to algorithms by hand.
inline constexpr TIndexKinds AlgoritmItemKinds{TIndexKind::Product, TIndexKind::SemiProduct, TIndexKind::Goods};

// The items of those kinds that the algorithm prices; those that none prices for 0.
std::vector<ItemLabel> LoadAlgoritmItems(TId algoritmId);

struct AlgoritmItemMask {
    QString Mask; // see ItemMaskCondition
    TIndexKinds Kinds = AlgoritmItemKinds;
    bool NotAssignedOnly = true; // otherwise items are taken from other algorithms too
};

// Assigns the items that fit the mask; gives all of them, also those that the algorithm priced already.
Result<TDatabaseIdArray> AssignAlgoritmItems(TId algoritmId, const AlgoritmItemMask& mask);
// The items are left without an algorithm. An empty list changes nothing.
Result<> RemoveAlgoritmItems(const TDatabaseIdArray& items);
