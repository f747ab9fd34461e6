// The lines of a customer's request for an offer, and their editor.
#pragma once

#include "orders/lines/order_line_editor.h"

void ExecuteOfferContain(TId offerId);

// Gives the item of the saved line; an item of 0 opens a new line.
std::optional<TId> ExecuteEmOrderContainEdit(TId offerId, TId itemId, SharedOfferedItems items = {});
