// The Intrastat lines of WNT invoices.
#pragma once

#include "core/types.h"

// The window of the main menu, which keeps its invoice when it is closed and opened again.
void ShowIntrastat();
// The lines of one invoice, modally.
void ExecuteIntrastat(TId ueInvoiceId);
