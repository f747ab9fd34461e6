// The dialog in which a VAT rate is added or changed.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights VatEditRights = TRight::VatRateDefinition;

// The id 0 adds a rate. Gives the id of the saved rate.
std::optional<TId> EditVat(TId id);
