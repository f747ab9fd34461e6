// The dialog of one account of the chart.
#pragma once

#include "core/types.h"

#include <optional>

// Id 0 adds an account under the parent (0 for the top level). Gives the id of what was saved.
std::optional<TId> EditAccount(TId id, TId parentId);
