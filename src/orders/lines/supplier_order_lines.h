// The lines of a supplier order, their editor, and the supplier order that the reservation window starts for an item.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"
#include "orders/lines/offered_items.h"

#include <optional>

inline constexpr TRights SupplierLineEditRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};
inline constexpr TIndexKinds PurchasedKinds{TIndexKind::RawMaterial, TIndexKind::Goods, TIndexKind::Tool,
                                            TIndexKind::ExternalService};

void ExecuteSupplierOrderContain(TId exOrderId);

// Gives the item of the saved line; an item of 0 opens a new line. For an item that the order lacks, the line starts
// with the proposed quantity, in base units. Without a shared list the editor reads its own.
std::optional<TId> ExecuteExOrderContainEdit(TId exOrderId, TId itemId, TQuantity proposedBaseCount = 0,
                                             SharedOfferedItems items = {});

// A new supplier order, then a line of the item for the count in base units. True when the order was saved.
bool OrderItemFromSupplier(TId itemId, TQuantity baseCount);
