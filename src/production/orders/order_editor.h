// The dialog in which a production order is created or its header changed.
#pragma once

#include "core/definitions/rights.h"
#include "data/production/production_orders.h"

inline constexpr TRights CommisionEditRights{TRight::ProductionOrdersEdit};

// The id 0 creates one. These give the id of the saved order, or of the other active order that the user turned to.
std::optional<TId> ExecuteCommisionEdit(TId id);
// Without the way to the card.
std::optional<TId> EditCommisionHeader(TId id);

// A new order that starts with the key, code, product and quantity of `preset`. Gives the header as it was on closing.
std::optional<Commision> EditNewCommision(const Commision& preset);
