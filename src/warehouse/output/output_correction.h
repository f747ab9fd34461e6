// The correction of a production receipt: it takes some of the product back, or receives more of it.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>

// With `isNew` it starts a correction of the receipt `id`; without, it shows the correction `id`.
std::optional<TId> EditDocPPWQ(TId id, bool isNew, TDocType docType);
