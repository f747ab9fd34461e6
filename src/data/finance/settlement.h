// How much a payment settles, what a new line of it proposes and which amounts a line may take.
#pragma once

#include "data/finance/payments.h"

// The register that a line of the payment starts with, and whether the payment is an offset.
struct SettlementMode {
    TSettledInvoice Register{};
    bool Offset = false;

    bool operator==(const SettlementMode&) const = default;
};

// An inflow expects sales invoices, an outflow purchase invoices.
SettlementMode ModeOfKind(TPaymentKind kind);

// The edited amounts of the lines, sales counted positive and purchases negative; negated for an outflow.
TMoney SettledSum(TPaymentKind kind, const TPaymentList& lines);
// An inflow or outflow settles between nothing and its value; an offset exactly its value.
bool IsSettledSumValid(TPaymentKind kind, TMoney settled, TMoney value);

// What the invoice still has due for the line `index` (-1 for a new one): what the database records as due, with this
// payment's stored amounts on the invoice given back and the amounts of its other lines on it taken off.
TMoney DueForLine(const InvoicePaymentState& state, const TPaymentList& lines, int index, TSettledInvoice which,
                  TId invoiceId);
// What "Pozostało" of the payment's list shows for a line: what stays due on the invoice with the line as edited.
TMoney RemainingAfterLine(const TPaymentData& line);

// The amount that a new line proposes, from what the payment has left to settle and what is due on the invoice.
TMoney ProposeSettlement(bool offset, TMoney remainder, TMoney due);
// A line settles something, never more than is due nor with another sign.
bool IsSettlementValueValid(TMoney value, TMoney due);
// An invoice from the register that the payment does not expect, with something due on it.
bool IsForeignRegister(const SettlementMode& mode, TSettledInvoice which, TMoney due);
