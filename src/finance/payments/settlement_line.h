// One settled line of a payment, and the chooser of the invoices that still have something due.
#pragma once

#include "data/finance/settlement.h"

#include <optional>

struct SettlementRequest {
    TId AgentId = 0;
    TId ValutId = 0;
    TId PresetInvoiceId = 0; // selected in a new line
    SettlementMode Mode;
    TMoney Remainder = 0; // what the payment has still to settle
};

// Edits the line at `index`, or appends a new one for -1; false when it was cancelled.
bool ExecutePaymentEdit(TPaymentList& lines, int index, const SettlementRequest& request);

// The contractor's invoices of the register in the currency that still have something due.
std::optional<TId> PickInvoicePayment(TId current, TId agentId, TId valutId, TSettledInvoice which);
