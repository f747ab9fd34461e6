#include "data/finance/settlement.h"

#include <algorithm>

namespace {

bool Settles(const SettlementSide& side, TSettledInvoice which, TId invoiceId)
{
    return side.Value != 0 && side.Which == which && side.InvoiceId == invoiceId;
}

} // namespace

SettlementMode ModeOfKind(TPaymentKind kind)
{
    return {kind == TPaymentKind::CashOut ? TSettledInvoice::Purchase : TSettledInvoice::Sales,
            kind == TPaymentKind::Unnumbered};
}

TMoney SettledSum(TPaymentKind kind, const TPaymentList& lines)
{
    TMoney sum = 0;
    for (const TPaymentData& line : lines)
        sum += line.ToBe.Which == TSettledInvoice::Sales ? line.ToBe.Value : -line.ToBe.Value;
    return kind == TPaymentKind::CashOut ? -sum : sum;
}

bool IsSettledSumValid(TPaymentKind kind, TMoney settled, TMoney value)
{
    if (kind == TPaymentKind::Unnumbered)
        return settled == value;
    return 0 <= settled && settled <= value;
}

TMoney DueForLine(const InvoicePaymentState& state, const TPaymentList& lines, int index, TSettledInvoice which,
                  TId invoiceId)
{
    TMoney due = state.Due();
    for (int i = 0; i < int(lines.size()); ++i) {
        const TPaymentData& line = lines[i];
        if (line.Id > 0 && Settles(line.Was, which, invoiceId))
            due += line.Was.Value;
        if (i != index && Settles(line.ToBe, which, invoiceId))
            due -= line.ToBe.Value;
    }
    return due;
}

TMoney RemainingAfterLine(const TPaymentData& line)
{
    const SettlementSide& side = line.ToBe;
    const bool sameInvoice = line.Was.Which == side.Which && line.Was.InvoiceId == side.InvoiceId;
    const TMoney stored = line.Id > 0 && sameInvoice ? line.Was.Value : 0;
    return side.InvoiceValue + stored - side.Paid - side.Value;
}

TMoney ProposeSettlement(bool offset, TMoney remainder, TMoney due)
{
    if (!offset) {
        if (remainder > 0)
            return std::min(remainder, due);
        if (remainder < 0)
            return std::max(remainder, due);
        return due;
    }
    if (remainder > 0 && due > 0)
        return std::min(remainder, due);
    if (remainder < 0 && due < 0)
        return std::max(remainder, due);
    return due;
}

bool IsSettlementValueValid(TMoney value, TMoney due)
{
    return due >= 0 ? 0 < value && value <= due : due <= value && value < 0;
}

bool IsForeignRegister(const SettlementMode& mode, TSettledInvoice which, TMoney due)
{
    return !mode.Offset && which != mode.Register && due > 0;
}
