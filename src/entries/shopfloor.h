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

// The verification of planned loads, for a work centre (its number in the look-up), an order and an end date.
inline Entry<void(TId slotId, TId commisionId, TDay endDate)> ExecuteWorkPlaningKor;
// The verification of job cards, for a work centre (its number in the look-up) and a day.
inline Entry<void(TId slotId, TDay day)> ExecuteOvermanKor;
// Operational planning of one open order, modal.
inline Entry<void(TId commisionId)> ExecuteWorkPlaning;
