// The editor of a WNT internal invoice.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 starts a new invoice. Gives the invoice's id when it is stored, whether or not it was changed.
std::optional<TId> EditInvoiceUe(TId id);
