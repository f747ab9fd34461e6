// The machines on the screen: their list, which is also their picker, and their editor.
#pragma once

#include "core/definitions/rights.h"
#include "data/technology/machines.h"
#include "ui/lists/row_field.h"

inline constexpr TRights MachineRights{TRight::TechnologyCardsEdit};

void ShowEngines();
// Without a filter any machine can be picked; an inactive one is still drawn in italics.
std::optional<Machine> PickEngine(TId current, RowFilter<Machine> filter = {});
// The filter of the callers that take active machines only.
bool ActiveMachine(const Machine& machine);
// For a chooser in which every machine may be taken, and is shown as such.
bool AnyMachine(const Machine& machine);
// The id 0 adds a machine. Gives the id of the saved machine.
std::optional<TId> EditEngine(TId id);
