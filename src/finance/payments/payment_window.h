// A cash or bank payment and the invoices that it settles.
#pragma once

#include "core/types.h"

#include <optional>

// A new payment for the id 0. Gives the payment's id when the window was closed with OK, which a stored payment
// always is.
std::optional<TId> OpenPayment(TId id);
