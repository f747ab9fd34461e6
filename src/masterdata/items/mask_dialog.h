// "Dodaj wg ...": asks for a mask and the kinds of the items that a window is to add in one step.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>

struct IndexMaskRequest {
    // The kinds on offer; with a warehouse, those that it may hold are offered instead.
    TIndexKinds Kinds = {};
    TId StockId = 0;
    // Shows the box "Tylko nie przypisane".
    bool AskNotUsedOnly = false;
};

struct IndexMask {
    QString Mask; // for ItemMaskCondition
    TIndexKinds Kinds;
    bool NotUsedOnly = true;
};

std::optional<IndexMask> PickIndexMask(const IndexMaskRequest& request);
