// Shop-floor windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <optional>

// Both accept only enabled codes.
inline Entry<std::optional<TId>(TId current)> PickDefect;
inline Entry<std::optional<TId>(TId current)> PickWaste;

// Modal; for a program started from a login shortcut they are the whole program.
inline Entry<void()> ExecuteFastCommTerminal;
inline Entry<void()> ExecuteWorkerTerminal;
