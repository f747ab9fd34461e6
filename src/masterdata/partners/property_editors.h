// The dialogs in which a property group and a property name are added or changed.
#pragma once

#include "core/types.h"

#include <optional>

// The id 0 adds one. Both give the id of what was saved.
std::optional<TId> ExecuteTagCardEdit(TId id);
std::optional<TId> ExecuteTagNameEdit(TId groupId, TId id);
