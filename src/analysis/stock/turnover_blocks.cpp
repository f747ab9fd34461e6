#include "analysis/stock/turnover_blocks.h"

#include <map>

namespace {

bool IsReceipt(TDocType kind)
{
    return DocInfoTable[kind].Direction == TDirection::In;
}

} // namespace

DocumentTurnover BuildDocumentTurnover(const std::vector<TurnoverRow>& rows)
{
    DocumentTurnover turnover;
    TId current = 0;
    std::map<TDocType, TurnoverEntry> kinds;
    TMoney deviation = 0;
    bool hasDeviation = false;
    const auto close = [&] {
        if (turnover.Items.empty())
            return;
        TurnoverBlock& block = turnover.Items.back();
        for (auto& [kind, entry] : kinds)
            block.Entries.push_back(entry);
        if (hasDeviation)
            block.Entries.push_back({.IsReceipt = true, .Value = deviation});
        block.Closing = block.Opening;
        for (const TurnoverEntry& entry : block.Entries) {
            const int sign = entry.IsReceipt ? 1 : -1;
            block.Closing.Count += sign * entry.Count;
            block.Closing.Value += sign * entry.Value;
            (entry.IsReceipt ? turnover.Receipts : turnover.Issues) += entry.Value;
        }
        kinds.clear();
        deviation = 0;
        hasDeviation = false;
    };
    for (const TurnoverRow& row : rows) {
        if (row.Kind == TDocType::BO || row.Kind == TDocType::BZ)
            continue;
        if (turnover.Items.empty() || row.Id != current) {
            close();
            current = row.Id;
            turnover.Items.push_back({.Item = row.Item});
        }
        TurnoverBlock& block = turnover.Items.back();
        const bool receipt = IsReceipt(row.Kind);
        if (row.InPeriod) {
            TurnoverEntry& entry =
                kinds.try_emplace(row.Kind, TurnoverEntry{.Kind = row.Kind, .IsReceipt = receipt}).first->second;
            entry.Count += row.Count;
            entry.Value += row.Value;
            if (row.Difference != 0) {
                deviation += row.Difference;
                hasDeviation = true;
            }
        } else {
            const int sign = receipt ? 1 : -1;
            block.Opening.Count += sign * row.Count;
            block.Opening.Value += sign * row.Value + row.Difference;
            turnover.Opening += sign * row.Value + row.Difference;
        }
    }
    close();
    return turnover;
}
