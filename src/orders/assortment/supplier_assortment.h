// A supplier's assortment with its terms, and the suppliers of one item.
#pragma once

#include "core/types.h"

#include <optional>

// The assortment of the supplier, starting on the item when given. Gives the chosen item only in select mode.
std::optional<TId> PickSupplierAssortment(TId supplierId, TId currentItemId, bool selectMode);
// The suppliers of the item to choose one, starting on the given one.
std::optional<TId> PickItemSupplier(TId itemId, TId currentSupplierId);
// The same list, only to look at.
void ShowItemSuppliers(TId itemId);
