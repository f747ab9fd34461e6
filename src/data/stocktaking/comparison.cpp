#include "data/stocktaking/comparison.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/stocktaking/stocktaking.h"

#include <algorithm>
#include <unordered_map>

namespace {

template <class Line>
void SortByCode(std::vector<Line>& lines)
{
    std::ranges::stable_sort(lines, {}, [](const Line& line) -> const QString& { return line.Item.Code; });
}

} // namespace

StockFigures& StockFigures::operator+=(const StockFigures& other)
{
    Count += other.Count;
    Value += other.Value;
    return *this;
}

std::vector<ItemComparison> LoadComparison(TId stockId)
{
    const Sql scope("StockId=%d", stockId);
    std::vector<ItemComparison> items;
    std::unordered_map<TId, std::size_t> positions;
    for (const auto& [label, count, price, isEntry] : SelectAll<ItemLabel, TQuantity, TMoney, bool>(
             "select %s,X.Count,X.Price,IsEntry from (select VocabularyId,Count,Price,0 IsEntry from content where %s "
             "union all select VocabularyId,Count,Price,1 from remanent where %s) X %s",
             ItemLabelColumns(), scope, scope, LeftJoinItem("X.VocabularyId"))) {
        const auto [position, isFirst] = positions.try_emplace(label.Id, items.size());
        ItemComparison& item = isFirst ? items.emplace_back(ItemComparison{label}) : items[position->second];
        (isEntry ? item.Difference : item.Book) += {count, MulDiv(count, price, QuantityScale)};
        item.Compared |= isEntry;
    }
    SortByCode(items);
    return items;
}

std::vector<CountedLine> LoadCountedLines(TId stockId)
{
    std::vector<CountedLine> lines;
    std::unordered_map<TId, std::size_t> portions;
    for (const auto& [detailId, line] : SelectAll<TId, CountedLine>(
             "select X.DetailId,%s,X.Count,X.Price from ("
             "select N.VocabularyId,L.Count,N.Price,L.Id DetailId,0 EntryId from content N "
             "join detail L on L.ContentId=N.Id and L.Count>0 "
             "where N.StockId=%d and N.VocabularyId in (select VocabularyId from remanent where StockId=%d) "
             "union all select VocabularyId,Count,Price,DetailId,Id from remanent where StockId=%d) X %s "
             "order by X.EntryId,X.DetailId",
             ItemLabelColumns(), stockId, stockId, stockId, LeftJoinItem("X.VocabularyId"))) {
        const auto [position, isFirst] = portions.try_emplace(detailId, lines.size());
        if (isFirst || detailId == 0)
            lines.push_back(line);
        else
            lines[position->second].Count += line.Count;
    }
    std::erase_if(lines, [](const CountedLine& line) { return line.Count == 0; });
    SortByCode(lines);
    return lines;
}

TDetailContentList LoadCountedPortions(TId stockId, TId itemId)
{
    TDetailContentList rows = LoadDetailContentList(stockId, itemId);
    for (TDetailContentItem entry : LoadRemanentEntryList(stockId, itemId)) {
        entry.Difference = std::exchange(entry.Count, 0);
        if (entry.DetailId == 0) {
            if (entry.Difference != 0)
                rows.push_back(entry);
        } else if (const auto portion = std::ranges::find(rows, entry.DetailId, &TDetailContentItem::DetailId);
                   portion != rows.end()) {
            portion->EntryId = entry.EntryId;
            portion->Difference = entry.Difference;
        }
    }
    return rows;
}
