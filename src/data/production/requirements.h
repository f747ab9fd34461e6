// A production order's requirements: the lines of its item's technology card, scaled to the order's quantity.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/sql/statement.h"
#include "core/types.h"

#include <optional>

struct CommisionRequestSource {
    TId VocabularyId = 0;
    TId CommisionId = 0;
    bool DeleteOld = false;
    TQuantity Quantity = 0;
};

struct LimitNeed {
    TId VocabularyId = 0;
    TQuantity Count = 0;

    bool operator==(const LimitNeed&) const = default;
};

// Nothing when the order or its symbol does not exist.
std::optional<TCommType> GetCommisionTypeOrDefault(TId commisionId);
// 0 when there is no such requirement.
TId GetCommisionOfRequest(TId requestId);

// What the next two need besides a lock on `commision`. They take none themselves.
Sql CommisionRequestLocks();
// Copies the lines with a positive norm, and their replacements. A service order is left alone.
void BuildCommisionRequests(const CommisionRequestSource& source);
// With their replacements.
void DeleteCommisionRequests(TId commisionId);

// After the item's card has changed: builds anew the requirements of its open orders that have no documents yet.
Result<> RebuildCommisionRequestsForItem(TId vocabularyId);

// One level of the item's card for a quantity, without the NoMul lines. `netOfWaste` takes the waste off materials.
std::vector<LimitNeed> LoadLimitNeeds(TId vocabularyId, bool netOfWaste, TQuantity quantity);
