// The dialog in which a request for an offer to a supplier is opened or its header changed.
#pragma once

#include "core/definitions/rights.h"
#include "data/orders/offer_requests.h"

inline constexpr TRights OfferRequestEditRights{TRight::SupplierOrdersEdit};

// The id 0 opens a new request. Gives the id of the saved request.
std::optional<TId> EditImOrder(TId id);
// A new request with the preset's symbol, remarks, supplier and currency (the base one when it has none).
std::optional<TId> EditImOrderPreset(const OfferRequest& preset);
