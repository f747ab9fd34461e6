// Every sold line of an item, of a receiver, or of both.
#pragma once

#include "core/types.h"

void ShowInvoiceHistory();
// Modal, with the receiver fixed.
void ShowInvoiceHistoryOf(TId receiverId);
