// The papers sent to customers, each a row of the table in the .cpp over the one report of order papers.
#pragma once

#include "core/types.h"

// The confirmation that the customer's order has been taken: with prices for the kind 0, without them for 1.
void PrintCustomerOrder(TId orderId, int kind);
// The offer that answers a customer's request, with the prices as listed and the footer of the user who prints it.
void PrintOffer(TId offerId);
