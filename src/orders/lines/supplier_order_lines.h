// The lines of a supplier order, their editor, and the supplier order that the reservation window starts for an item.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights SupplierLineEditRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};

void ExecuteSupplierOrderContain(TId exOrderId);

// Gives the item of the saved line; an item of 0 opens a new line. For an item that the order lacks, the line starts
// with the proposed quantity, in base units.
std::optional<TId> EditExOrderLine(TId exOrderId, TId itemId, TQuantity proposedBaseCount = 0);

// A new supplier order, then a line of the item for the count in base units. True when the order was saved.
bool OrderItemFromSupplier(TId itemId, TQuantity baseCount);
