// One entry of a supplier's assortment: the item and the terms on which the supplier sells it.
#pragma once

#include "core/definitions/kinds.h"
#include "core/definitions/rights.h"
#include "core/types.h"

#include <functional>
#include <optional>

// Outside services are bought too, though only goods, raw materials and tools are ordered from their suppliers.
inline constexpr TIndexKinds AssortmentKinds{TIndexKind::RawMaterial, TIndexKind::Goods, TIndexKind::Tool,
                                             TIndexKind::ExternalService};
inline constexpr TRights AssortmentRights{TRight::ContractorsEdit, TRight::SupplierOrdersEdit, TRight::OrderGeneration};

// The item 0 adds an entry. Gives the item of the saved entry. `items` is the look-up of items, which the openings
// from one assortment share.
std::optional<TId> EditExKwant(TId supplierId, TId itemId, std::function<LookupList()> items = {});
