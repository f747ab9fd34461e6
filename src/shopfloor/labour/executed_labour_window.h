// The executed labour document of a production order and its correction.
#pragma once

#include "core/types.h"

#include <optional>

// The document `id` of the warehouse, or a new one for 0; the id of the document shown last.
std::optional<TId> EditDocRR(TId stockId, TId id);
// With `isNew` a new correction of the RPN `id`; without, the correction `id`.
std::optional<TId> EditDocRRQ(TId id, bool isNew);
