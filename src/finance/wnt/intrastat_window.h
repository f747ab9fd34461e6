// The Intrastat lines of WNT invoices.
#pragma once

#include "core/types.h"

// The window of the main menu, which closing only hides: opened again, it shows its invoice as it was left.
void ShowIntrastat();
// The lines of one invoice, modally.
void ExecuteIntrastat(TId ueInvoiceId);
