// One change made to many technology cards at once: a material replaced, removed or added.
#pragma once

#include "core/result.h"
#include "core/types.h"

struct MaterialAmount {
    TId ItemId = 0;
    TQuantity Count = QuantityScale;
};

struct LimitGroupChange {
    bool Cards = true;
    bool Templates = true;
    QString ProductMask;
    TId ContainedItemId = 0; // only the cards with this component
    // So much of it becomes so much of each new material. Without an item the new materials are added as they stand;
    // without new materials it is removed.
    MaterialAmount Replaced;
    std::vector<MaterialAmount> NewMaterials;
};

// Refuses the whole change when it would alter no card, or make any product a component of itself.
Result<> ChangeLimitGroup(const LimitGroupChange& change);
