// The item catalogue, which is also the picker of items.
#pragma once

#include "data/items/catalogue.h"

#include <functional>

using IndexCheckEvent = std::function<bool(const CatalogueItem&)>;

// Every item is on show; one can be chosen when it meets all the conditions given.
struct PickIndexOptions {
    TId Current = 0;
    std::optional<TIndexKinds> Kinds = {};
    bool WithUnitOnly = false;
    IndexCheckEvent Accept = {};
};

void ShowIndexes();
std::optional<CatalogueItem> PickIndex(const PickIndexOptions& options = {});
