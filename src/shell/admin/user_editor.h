// The dialog in which a user is added or changed. It asks for no rights: the list of users has done that.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds a user. Gives the id of the user saved.
std::optional<TId> ExecuteUserEdit(TId id);
// Adds a user who starts with the areas of another, and nothing else of theirs.
std::optional<TId> ExecuteUserCopy(TId sourceId);
