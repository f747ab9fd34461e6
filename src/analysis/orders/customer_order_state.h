// The state of customer orders: for the orders ticked above, what of each line was issued, reserved, is on its way and
// is still needed.
#pragma once

#include "core/types.h"

#include <QString>

void ShowAnalizeReceivers();
// Locked to one receiver.
void ExecuteAnalizeReceiversFor(TId receiverId);
// With the filters and ticked orders that another workstation sent.
void ExecuteAnalizeReceiversFromMessage(const QString& text);
