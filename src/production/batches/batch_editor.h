// The dialog in which the description of a batch is added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0, or that of a batch deleted meanwhile, adds one to the item. Gives the id of the saved batch.
std::optional<TId> EditBasePart(TId id, TId itemId);
