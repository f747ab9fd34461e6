// The symbols of production orders.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>

std::optional<TCommType> GetCommCodeType(TId commCodeId);
