#include "analysis/production/issue_control_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/items.h"

#include <unordered_map>

namespace {

std::vector<IssueControlRequest> LoadCommisionRequestCounts(TId commisionId)
{
    std::vector<IssueControlRequest> card;
    for (const auto& [id, kind, count, done] : SelectAll<TId, TIndexKind, TQuantity, TQuantity>(
             "select R.VocabularyId,A.WordType,R.Count,R.Done from commisionrequest R %s where R.CommisionId=%d"
             " order by R.Id",
             JoinItemLevels("R.VocabularyId"), commisionId))
        card.push_back({id, kind, count, done});
    return card;
}

std::vector<IssueControlEntry> LoadEntries(const IssueControlRequestFilter& filter, TIndexKinds kinds)
{
    switch (filter.Kind) {
    case TIssueControl::Cost:
        return IssueControlEntries(filter.Kind, kinds, LoadCommisionRequestCounts(filter.CommisionId), {});
    case TIssueControl::NotIssued:
        return IssueControlEntries(filter.Kind, kinds, LoadCommisionRequestCounts(filter.CommisionId),
                                   filter.Operations ? LoadCommisionFlowLines(filter.CommisionId)
                                                     : std::vector<CommisionFlowLine>{});
    case TIssueControl::Issued:
        return IssueControlEntries(filter.Kind, kinds, {}, LoadCommisionFlowLines(filter.CommisionId));
    case TIssueControl::BeyondCard:
        return IssueControlEntries(filter.Kind, kinds, {}, LoadCommisionExtraLines(filter.CommisionId));
    }
    return {};
}

} // namespace

Result<std::vector<TIssueControlRow>> LoadIssueControl(const IssueControlRequestFilter& filter)
{
    if (filter.CommisionId <= 0)
        return std::vector<TIssueControlRow>{};
    const TIndexKinds kinds = IssueControlKinds(filter.Kind, filter.Tools, filter.Services, filter.Operations);
    std::vector<IssueControlEntry> entries = LoadEntries(filter, kinds);
    if (filter.Expanded && filter.Kind == TIssueControl::Cost) {
        TDatabaseIdArray items;
        for (const IssueControlEntry& entry : entries)
            items.push_back(entry.VocabularyId);
        Result<std::vector<IssueControlEntry>> expanded = ExpandIssueControl(entries, LoadExplosionCards(items), kinds);
        if (!expanded)
            return Refuse(expanded.error());
        entries = std::move(*expanded);
    }
    std::erase_if(entries, [](const IssueControlEntry& entry) { return entry.Count == 0; });
    if (entries.empty())
        return std::vector<TIssueControlRow>{};

    TDatabaseIdArray items;
    TDatabaseIdArray unpriced;
    for (const IssueControlEntry& entry : entries) {
        items.push_back(entry.VocabularyId);
        if (entry.Price < 0)
            unpriced.push_back(entry.VocabularyId);
    }
    std::unordered_map<TId, ItemLabel> labels;
    for (const ItemLabel& label :
         SelectAll<ItemLabel>("select %s from %s where D.Id in (%s)", ItemLabelColumns(), ItemTables(), items))
        labels[label.Id] = label;
    const auto prices =
        unpriced.empty() ? std::unordered_map<TId, TMoney>{} : LoadIndexPrices(unpriced, filter.Average);

    std::vector<TIssueControlRow> rows;
    for (const IssueControlEntry& entry : entries) {
        TMoney price = entry.Price;
        if (price < 0) {
            const auto found = prices.find(entry.VocabularyId);
            price = found == prices.end() ? 0 : found->second;
        }
        const auto label = labels.find(entry.VocabularyId);
        rows.push_back({.Item = label == labels.end() ? ItemLabel{.Id = entry.VocabularyId} : label->second,
                        .Count = entry.Count,
                        .Price = price,
                        .Value = MulDiv(entry.Count, price, QuantityScale)});
    }
    return rows;
}

std::optional<IssueControlHeader> LoadIssueControlHeader(TId commisionId)
{
    const auto row = SelectOne<QString, qint64, QString, QString, TQuantity, QString, TDay>(
        "select CC.Code,M.Number,M.Code,%s,M.Count,U.Code,M.RegDate from commision M join commcode CC on "
        "CC.Id=M.CommCodeId %s where M.Id=%d",
        ItemCodeColumn(), LeftJoinItem("M.VocabularyId"), commisionId);
    if (!row)
        return std::nullopt;
    const auto& [key, number, code, product, count, unit, regDate] = *row;
    return IssueControlHeader{.Number = FormatCommisionNumber(key, number, code),
                              .ProductCode = product,
                              .Count = count,
                              .UnitCode = unit,
                              .RegDate = regDate};
}
