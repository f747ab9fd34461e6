// The dialog in which a unit of measure is added or changed.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights UnitEditRights{TRight::ItemCatalogueEdit, TRight::DocumentsEdit};

// The id 0 adds a unit. Gives the id of the saved unit.
std::optional<TId> EditUnit(TId id);
