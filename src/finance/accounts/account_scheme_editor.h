// The editor of one posting scheme.
#pragma once

#include "data/finance/account_schemes.h"

#include <optional>

// A new scheme of this kind and these parameters; the id of the saved one.
std::optional<TId> NewAccountScheme(TSchemeKind kind, const SchemeParams& params);
// False when the scheme is gone or was not saved.
bool EditAccountScheme(TId id);
