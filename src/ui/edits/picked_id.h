// From what a picker gives to what the Pick of a look-up edit returns.
#pragma once

#include "core/types.h"

#include <optional>

template <class Record>
std::optional<TId> PickedId(const std::optional<Record>& picked)
{
    return picked ? std::optional(picked->Id) : std::nullopt;
}
