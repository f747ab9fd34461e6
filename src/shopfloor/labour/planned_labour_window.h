// The planned labour document of a production order.
#pragma once

#include "core/types.h"

#include <optional>

// The document `id` of the warehouse, or a new one for 0; the id of the document shown last.
std::optional<TId> EditDocPR(TId stockId, TId id);
// A new document of the order, planned from all of its open card operations.
std::optional<TId> EditDocPRForCommision(TId stockId, TId commisionId);
// With `isNew` a new correction of the PPN `id`; without, the correction `id`.
std::optional<TId> EditDocPRQ(TId id, bool isNew);
