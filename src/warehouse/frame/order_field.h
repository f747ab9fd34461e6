// The look-up of a production order in the header of a warehouse document.
#pragma once

#include "data/production/production_orders.h"
#include "ui/edits/lookup_edit.h"
#include "warehouse/frame/document_shape.h"

// Offers and picks the orders that pass the filter, and opens the order while the edit is read-only.
// With `productKind`, only the orders for a product of that kind. With `pickedKinds`, the chooser accepts the orders
// of those kinds, which need not be the kinds offered.
LookupOptions CommisionLookup(const CommisionLookupFilter& filter, std::optional<TIndexKind> productKind = {},
                              std::optional<TCommTypes> pickedKinds = {});

// An edit named "ECommision" whose menu switches from the open orders to the closed ones and back; its numbers in
// the fixed-pitch font where asked. With `pickedKinds`, its chooser accepts the orders of those kinds.
TAutoAdjust* OpenOrClosedOrderEdit(const CommisionLookupFilter& initial, bool fixedPitch = false,
                                   std::optional<TCommTypes> pickedKinds = {});

// "Zlecenie", required; the filter may depend on the kind of the document.
HeaderField ProductionOrderField(std::function<CommisionLookupFilter(const DocumentHeader&)> filterOf, LineTie tie,
                                 std::optional<TIndexKind> productKind = {});
// The same with a menu that switches from the open orders to the closed ones and back.
HeaderField OpenOrClosedOrderField(std::function<CommisionLookupFilter(const DocumentHeader&)> filterOf, LineTie tie);
