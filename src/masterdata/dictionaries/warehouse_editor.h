// The dialog in which a warehouse is added or changed.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights StockEditRights{TRight::WarehouseDefinition, TRight::Manager};

// The id 0 adds a warehouse. Gives the id of the saved warehouse.
std::optional<TId> EditStock(TId id);
