#include "analysis/stock/item_flow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"

#include <unordered_map>

std::vector<TIndexFlowRecord> LoadItemFlows(const ItemFlowFilter& filter)
{
    if (filter.StockId <= 0)
        return {};
    // The items are looked up after the lines are summed, once each and in the order of their codes.
    const TDocTypes outgoing = OutgoingDocKinds();
    std::unordered_map<TId, TIndexFlowRecord> sums;
    for (const StockLine& line : LoadStockLines(filter.StockId, filter.To)) {
        TIndexFlowRecord& sum = sums[line.ItemId];
        const bool out = outgoing.Has(line.Type);
        if (line.Date >= filter.From)
            (out ? sum.Outcome : sum.Income) += line.Count;
        sum.Stock += out ? -line.Count : line.Count;
    }
    const TDatabaseIdArray items = SummedItems(sums);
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
