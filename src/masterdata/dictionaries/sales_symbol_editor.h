// The dialog in which a sales symbol is added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds a symbol. Gives the id of the saved symbol.
std::optional<TId> EditInvoiceCode(TId id);
