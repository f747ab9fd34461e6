// The Intrastat code dictionaries, kept and picked from one window.
#pragma once

#include "core/types.h"

#include <optional>

// Starts on the code `current`; for a kind other than the countries the kind cannot be changed. 0 when the window
// was accepted with no code focused. Asked for the countries themselves, it keeps the codes of any kind and picks none.
std::optional<TId> PickIntrastatCodeOfKind(TId current, int kind);
