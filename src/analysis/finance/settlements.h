// The settlements analysis: what each customer and supplier still owes or is owed on its invoices, and how long it is
// overdue; also the chooser of the invoice that a payment settles.
#pragma once

#include "entries/finance.h"

void ShowAnalizePayments();
// For one contractor, who stays fixed.
void ExecuteAnalizePaymentsFor(TId agentId);
std::optional<InvoiceToSettle> PickInvoiceToSettleFor(TDay date, TPaymentKind kind, TId agentId, TId valutId);
