// The worker panel: one production employee books his own work of a day. He starts planned operations, which prints
// their operation card, declares what he finished, and registers it with his PIN as RPN documents, one per order.
#pragma once

#include "core/types.h"

void ExecuteWorkerPanel();
// With the employee chosen, as when he is known already.
void ExecuteWorkerPanelFor(TId employerId);
