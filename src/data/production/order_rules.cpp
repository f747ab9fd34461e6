#include "data/production/order_rules.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

// Takes what is wanted from the pool, as far as it goes.
TQuantity Take(TQuantity& pool, TQuantity wanted)
{
    const TQuantity taken = std::max<TQuantity>(std::min(pool, wanted), 0);
    pool -= taken;
    return taken;
}

} // namespace

void StartProgress(CommisionRequestRows& lines, TQuantity orderCount)
{
    for (CommisionRequestRow& row : lines) {
        const TLimitItem& line = row.Content.Line;
        if (line.IsLabour()) {
            row.Reserved = row.Done;
            row.Remaining = line.NoMul ? QuantityScale : orderCount;
        } else {
            row.Realised = row.Done;
            row.Remaining = line.Count - row.Done;
        }
    }
}

void DealReservations(CommisionRequestRows& lines, const std::vector<ItemReservations>& reservations)
{
    for (ItemReservations left : reservations) {
        for (CommisionRequestRow& row : lines) {
            const TLimitItem& line = row.Content.Line;
            if (line.IsLabour() || line.VocabularyId != left.ItemId)
                continue;
            row.Reserved = Take(left.InStock, row.Remaining);
            row.Sourced = Take(left.Waiting, row.Remaining - row.Reserved);
        }
    }
}

void ApplyExecutions(CommisionRequestRows& lines, const std::vector<LabourExecution>& executions)
{
    for (CommisionRequestRow& row : lines) {
        const TLimitItem& line = row.Content.Line;
        for (const LabourExecution& work : executions) {
            if (!line.IsLabour() || work.RequestId != line.Id)
                continue;
            row.Realised += MulDiv(work.Count, work.OprNominator, work.OprDenominator);
            row.Reserved -= work.Count;
            row.Remaining = MulDiv(line.Count, work.OprNominator, work.OprDenominator) - row.Realised;
        }
    }
}

std::map<TId, TQuantity> TrimReservedOutput(const std::vector<ReservedOutput>& reservations, TQuantity output)
{
    std::map<TId, TQuantity> trimmed;
    for (const ReservedOutput& reservation : reservations) {
        if (const TQuantity kept = Take(output, reservation.Count); kept != reservation.Count)
            trimmed[reservation.Id] = kept;
    }
    return trimmed;
}

TQuantity RoundUpToRuns(TQuantity count, qint64 multiplicity)
{
    const qint64 units = RoundDiv(count, QuantityScale);
    return (units + multiplicity - 1) / multiplicity * multiplicity * QuantityScale;
}
