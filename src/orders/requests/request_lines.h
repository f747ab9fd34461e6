// The lines of a request for an offer to a supplier, and their editor.
#pragma once

#include "core/types.h"
#include "orders/lines/offered_items.h"

#include <optional>

void ExecuteImOrderContain(TId requestId);

// Raw materials, goods, tools and outside services are asked of suppliers.
inline constexpr TIndexKinds RequestedKinds{TIndexKind::RawMaterial, TIndexKind::Goods, TIndexKind::Tool,
                                            TIndexKind::ExternalService};

// Gives the item of the saved line; an item of 0 opens a new line. Without a shared list the editor reads its own.
std::optional<TId> ExecuteImOrderContainEdit(TId requestId, TId itemId, SharedOfferedItems items = {});
