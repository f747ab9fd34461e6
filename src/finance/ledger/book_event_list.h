// The events of the revenue-and-expense ledger: their list, which is also their picker, and their editor.
#pragma once

#include "core/definitions/accounting.h"
#include "core/types.h"

#include <optional>

void ShowBookEvents();
// Accepts only the events of these kinds.
std::optional<TId> PickBookEvent(TId current, EnumSet<TBookEventKind> kinds);
std::optional<TId> EditBookEvent(TId id);
