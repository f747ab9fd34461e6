// The dialog in which a key of production orders is added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds one. Gives the id of the saved key.
std::optional<TId> EditCommCode(TId id);
