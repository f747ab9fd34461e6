// The list of payment sources, which is also their picker.
#pragma once

#include "core/types.h"

#include <optional>

void ShowPaymentCodes();
// Accepts only the sources granted to the user.
std::optional<TId> PickPaymentSource(TId current, bool cashBoxesOnly);
