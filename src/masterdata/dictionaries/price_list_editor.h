// The dialog in which a price list is added or changed, and filled from another.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights PriceListEditRights = TRight::PriceListEdit;

// NoPriceList adds a list. Gives the id of the saved list.
std::optional<TId> EditPriceList(TId id);
