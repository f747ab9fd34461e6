// The dialog in which a currency is added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds a currency. Gives the id of the saved currency.
std::optional<TId> EditValut(TId id);
