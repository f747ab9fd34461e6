#include "analysis/stock/item_flow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"

#include <algorithm>
#include <unordered_map>

std::vector<TIndexFlowRecord> LoadItemFlows(const ItemFlowFilter& filter)
{
    if (filter.StockId <= 0)
        return {};
    // The lines are read from the documents' and lines' own indexes and summed by item here, and the items looked up
    // after, once each and in the order of their codes: summed by the server, the lines of a busy warehouse's years
    // took it twice as long.
    struct Line {
        TId ItemId = 0;
        TDocType Type{};
        TDay Date = 0;
        TQuantity Count = 0;
    };
    const Sql until = filter.To > 0 ? Sql(" and Q.RegDate<=%d", filter.To) : Sql();
    const TDocTypes outgoing = OutgoingDocKinds();
    std::unordered_map<TId, TIndexFlowRecord> sums;
    for (const Line& line : SelectAllBinary<Line>("select F.VocabularyId,Q.DocType,Q.RegDate,F.Count from document Q "
                                                  "straight_join flow F on F.DocumentId=Q.Id"
                                                  " where Q.StockId=%d and Q.DocType<>%d and Q.DocType<>%d%s",
                                                  filter.StockId, TDocType::BO, TDocType::BZ, until)) {
        TIndexFlowRecord& sum = sums[line.ItemId];
        const bool out = outgoing.Has(line.Type);
        if (line.Date >= filter.From)
            (out ? sum.Outcome : sum.Income) += line.Count;
        sum.Stock += out ? -line.Count : line.Count;
    }
    TDatabaseIdArray items;
    items.reserve(sums.size());
    for (const auto& [itemId, sum] : sums)
        items.push_back(itemId);
    std::ranges::sort(items);
    std::vector<TIndexFlowRecord> rows;
    if (items.empty())
        return rows;
    rows.reserve(items.size());
    for (ItemLabel& label : SelectAllBinary<ItemLabel>("select %s from %s where %s order by %s", ItemLabelColumns(),
                                                       ItemTables(), AmongIds("D.Id", items), ItemCodeLevels())) {
        const auto sum = sums.find(label.Id);
        if (sum == sums.end())
            continue;
        TIndexFlowRecord& row = rows.emplace_back(sum->second);
        row.Id = label.Id;
        row.Item = std::move(label);
    }
    return rows;
}

bool IsItemFlowShown(const TIndexFlowRecord& row, bool deadOnly, bool activeOnly)
{
    const bool still = row.Income == 0 && row.Outcome == 0;
    if (deadOnly)
        return still && (!activeOnly || row.Stock != 0);
    return !activeOnly || !still || row.Stock != 0;
}
