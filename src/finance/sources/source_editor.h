// The editor of a payment source.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds a source. Gives the id of the one saved.
std::optional<TId> EditPaymentCode(TId id);
