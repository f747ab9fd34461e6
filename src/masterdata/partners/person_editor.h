// The dialog in which a person is added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds a person, who belongs to `agentId` (0 is the firm itself) or, without it, to whom the user chooses.
// A saved person never changes the contractor. Gives the id of the saved person.
std::optional<TId> ExecutePersonEdit(TId id, std::optional<TId> agentId = {});
