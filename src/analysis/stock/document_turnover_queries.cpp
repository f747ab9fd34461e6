#include "analysis/stock/document_turnover_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

#include <map>
#include <unordered_map>

std::vector<TurnoverRow> LoadDocumentTurnover(const DocumentTurnoverFilter& filter)
{
    const OneMoment moment;
    // Every line of the warehouse's history is summed here by item, kind and whether it lies in the period, and the
    // items are looked up after, once each and in the order of their codes.
    std::unordered_map<TId, std::map<int, TurnoverRow>> sums;
    for (const StockLine& line : LoadStockLines(filter.StockId, filter.To)) {
        const bool inPeriod = line.Date >= filter.From;
        TurnoverRow& sum = sums[line.ItemId][static_cast<int>(line.Type) << 1 | int(inPeriod)];
        sum.Kind = line.Type;
        sum.InPeriod = inPeriod;
        sum.Value += StockValue(line.Count, line.Price);
        sum.Difference += line.Difference;
        sum.Count += line.Count;
    }
    std::vector<TurnoverRow> rows;
    if (sums.empty())
        return rows;
    for (const ItemLabel& label :
         SelectAllBinary<ItemLabel>("select %s from %s where %s order by %s", ItemLabelColumns(), ItemTables(),
                                    AmongIds("D.Id", SummedItems(sums)), ItemCodeLevels())) {
        const auto item = sums.find(label.Id);
        if (item == sums.end())
            continue;
        for (auto& [key, sum] : item->second) {
            TurnoverRow& row = rows.emplace_back(std::move(sum));
            row.Id = label.Id;
            row.Item = label;
        }
    }
    return rows;
}
