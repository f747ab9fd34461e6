// Withdrawing an invoice, a receipt or a correction, which the user confirms with his password.
#pragma once

#include "core/types.h"

// True when it was cancelled.
bool ExecuteInvoiceCancel(TId invoiceId);
