// Shop-floor windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "data/production/labour_documents.h"
#include "entries/entry.h"

#include <optional>

// Both accept only enabled codes.
inline Entry<std::optional<TId>(TId current)> PickDefect;
inline Entry<std::optional<TId>(TId current)> PickWaste;

// Modal; for a program started from a login shortcut they are the whole program.
inline Entry<void()> ExecuteFastCommTerminal;
inline Entry<void()> ExecuteWorkerTerminal;

// The planning line dialog: edits line `index` of the plan, or appends one for -1. The loads give an employee's or a
// machine's planned seconds as the caller keeps them, the edited line left out; either may be empty. True when the
// line was saved, and only then are the lines changed.
struct PlanLineLoads {
    std::function<TSeconds(TId employerId)> Employer;
    std::function<TSeconds(TId engineId)> Engine;
};

inline Entry<bool(TId commisionId, TId stockId, TPRList& lines, int index, const PlanLineLoads& loads)> ExecuteIncomePR;
// The verification of planned loads, for a work centre (its number in the look-up), an order and an end date.
inline Entry<void(TId slotId, TId commisionId, TDay endDate)> ExecuteWorkPlaningKor;
// Operational planning of one open order, modal.
inline Entry<void(TId commisionId)> ExecuteWorkPlaning;
