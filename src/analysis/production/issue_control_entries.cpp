#include "analysis/production/issue_control_entries.h"

#include <algorithm>

TIndexKinds IssueControlKinds(TIssueControl kind, bool tools, bool services, bool operations)
{
    using enum TIndexKind;
    TIndexKinds kinds = TIndexKinds::Range(RawMaterial, Location) - TIndexKinds{Tool, ExternalService, Operation};
    if (tools)
        kinds = kinds | TIndexKinds{Tool};
    if (services)
        kinds = kinds | TIndexKinds{ExternalService};
    if (operations && (kind == TIssueControl::Cost || kind == TIssueControl::NotIssued))
        kinds = kinds | TIndexKinds{Operation};
    return kinds;
}

namespace {

using enum TDocType;

std::vector<IssueControlEntry> FromCard(TIssueControl kind, TIndexKinds kinds,
                                        const std::vector<IssueControlRequest>& card,
                                        const std::vector<CommisionFlowLine>& lines)
{
    std::vector<IssueControlEntry> entries;
    for (const IssueControlRequest& request : card) {
        if (!kinds.Has(request.Kind))
            continue;
        if (kind == TIssueControl::Cost)
            entries.push_back({request.VocabularyId, request.Count});
        else if (request.Count > 0)
            entries.push_back({request.VocabularyId,
                               request.Kind == TIndexKind::Operation ? request.Count : request.Count - request.Done});
    }
    if (kind == TIssueControl::NotIssued && kinds.Has(TIndexKind::Operation)) {
        // Each RPN line takes its time once, from the card lines of its operation in their order.
        for (const CommisionFlowLine& line : lines) {
            if (line.DocType != RPN)
                continue;
            TQuantity left = line.ActualCount;
            for (IssueControlEntry& entry : entries) {
                if (left <= 0)
                    break;
                if (entry.VocabularyId != line.VocabularyId || entry.Count <= 0)
                    continue;
                const TQuantity taken = std::min(left, entry.Count);
                entry.Count -= taken;
                left -= taken;
            }
        }
    }
    return entries;
}

std::vector<IssueControlEntry> FromIssues(TIssueControl kind, TIndexKinds kinds,
                                          const std::vector<CommisionFlowLine>& lines)
{
    const TDocTypes issued =
        kind == TIssueControl::Issued ? TDocTypes{RW, ZW, ZWR, PO, RWD, RPN, RU, RZ} : TDocTypes{RW, PPN, RWD, RU, RZ};
    std::vector<IssueControlEntry> entries;
    for (const CommisionFlowLine& line : lines) {
        if (!issued.Has(line.DocType) || !kinds.Has(line.Kind))
            continue;
        TQuantity count = line.DisposedCount;
        if (kind == TIssueControl::Issued)
            count = TDocTypes{ZW, ZWR, PO}.Has(line.DocType) ? -line.ActualCount : line.ActualCount;
        else if (line.DocType == PPN)
            count = line.ActualCount - line.DisposedCount;
        entries.push_back({line.VocabularyId, count, line.Price});
    }
    // Returns net against the issues of the same item at the same price.
    for (size_t at = 0; at < entries.size(); ++at) {
        const auto later = std::find_if(
            entries.begin() + static_cast<std::ptrdiff_t>(at) + 1, entries.end(), [&](const IssueControlEntry& entry) {
                return entry.VocabularyId == entries[at].VocabularyId && entry.Price == entries[at].Price;
            });
        if (later != entries.end()) {
            later->Count += entries[at].Count;
            entries[at].Count = 0;
        }
    }
    return entries;
}

} // namespace

std::vector<IssueControlEntry> IssueControlEntries(TIssueControl kind, TIndexKinds kinds,
                                                   const std::vector<IssueControlRequest>& card,
                                                   const std::vector<CommisionFlowLine>& lines)
{
    if (kind == TIssueControl::Cost || kind == TIssueControl::NotIssued)
        return FromCard(kind, kinds, card, lines);
    return FromIssues(kind, kinds, lines);
}

Result<std::vector<IssueControlEntry>> ExpandIssueControl(const std::vector<IssueControlEntry>& entries,
                                                          const ExplosionCards& cards, TIndexKinds kinds)
{
    ExplosionList list;
    for (const IssueControlEntry& entry : entries)
        list.push_back({entry.VocabularyId, entry.Count});
    const Result<ExplosionList> exploded = Explosion(std::move(list), cards, {.NetOfWaste = false, .Appended = kinds});
    if (!exploded)
        return Refuse(exploded.error());
    std::vector<IssueControlEntry> expanded;
    for (size_t at = 0; at < exploded->size(); ++at) {
        const ExplosionEntry& entry = (*exploded)[at];
        // An entry that kept its quantity keeps its price; one that grew is priced anew.
        const bool kept = at < entries.size() && entries[at].Count == entry.Count;
        expanded.push_back({entry.VocabularyId, entry.Count, kept ? entries[at].Price : Unpriced});
    }
    return expanded;
}
