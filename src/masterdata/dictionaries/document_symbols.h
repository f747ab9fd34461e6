// The picker of a kind of warehouse document.
#pragma once

#include "core/definitions/kinds.h"

#include <optional>

std::optional<TDocType> PickDocType(std::optional<TDocType> current = {});
