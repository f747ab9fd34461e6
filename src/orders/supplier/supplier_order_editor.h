// The header of an order to a supplier: its symbol and supplier, fixed once it is saved, its currency, dates and
// remarks.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <QString>
#include <optional>

inline constexpr TRights SupplierOrderEditRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};

// The id 0 opens a new order. Gives the id of the saved order.
std::optional<TId> EditSupplierOrder(TId id);
// A new order with these presets; a currency of 0 is the base one.
std::optional<TId> EditSupplierOrderPreset(const QString& code, const QString& info, TId supplierId, TId valutId);
