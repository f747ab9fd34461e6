// The verification of planned loads: the planned operations still open in a work centre, the planned load of every
// employee and machine, and the lines marked for withdrawal, registered as a correction of each PPN.
#pragma once

#include "core/types.h"

void ShowWorkPlaningKor();
// For a work centre (its number in the look-up), an order and an end date, modal.
void ExecuteWorkPlaningKorFor(TId slotId, TId commisionId, TDay endDate);
