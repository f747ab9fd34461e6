// The foreman's job cards: the panel on which the work executed in a work centre on one day is assigned to employees
// and registered as RPN documents, one per order, and the verification that withdraws booked work by a correction of
// each RPN.
#pragma once

#include "core/types.h"

void ShowOvermanPanel();
// For a work centre (its number in the look-up) and a day, modal.
void ExecuteOvermanKorFor(TId slotId, TDay day);
