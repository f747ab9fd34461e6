// The items that may stand in for the material of a card line. A line has either no such rows, or the base row of its
// own item and at least one other.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

#include <optional>

struct ReplacementKey {
    TId ContentId = 0;
    TId VocabularyId = 0;
};

struct LimitReplacement {
    ReplacementKey Key;
    TQuantity Nominator = QuantityScale;
    TQuantity Denominator = QuantityScale;
    bool Base = false; // ignored when saving
};

struct LimitReplacementRow {
    LimitReplacement Replacement;
    ItemLabel Item;
};

std::optional<LimitReplacement> GetLimitReplacement(ReplacementKey key);
// The base row first.
std::vector<LimitReplacementRow> LoadLimitReplacements(TId contentId);

Result<> SaveLimitReplacement(const LimitReplacement& replacement);
Result<> DeleteLimitReplacement(ReplacementKey key);
