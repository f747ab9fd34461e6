// The dialog of a customer's request for an offer, and that of the footer which each user prints under his offers.
#pragma once

#include "data/orders/offers.h"

// The id 0 opens a new offer. Gives the id of the saved offer.
std::optional<TId> EditEmOrder(TId id);
// A new offer with the preset's fields.
std::optional<TId> EditEmOrderPreset(const Offer& preset);

// The logged-in user's footer; true when it was saved.
bool ExecuteSignatureEdit();
