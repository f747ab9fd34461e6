#include "analysis/stock/stock_state_queries.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <iterator>
#include <unordered_map>

namespace {

// Each item's quantity and value in the warehouse, from its lines summed here.
std::unordered_map<TId, TStockStateItem> ItemSums(const StockStateFilter& filter)
{
    const TDocTypes outgoing = OutgoingDocKinds();
    std::unordered_map<TId, TStockStateItem> sums;
    for (const StockLine& line : LoadStockLines(filter.StockId, filter.Date)) {
        TStockStateItem& sum = sums[line.ItemId];
        const int sign = outgoing.Has(line.Type) ? -1 : 1;
        sum.Count += sign * line.Count;
        sum.Value += sign * StockValue(line.Count, line.Price) + line.Difference;
    }
    return sums;
}

} // namespace

TDocTypes OutgoingDocKinds()
{
    TDocTypes kinds;
    for (int kind = static_cast<int>(TDocType::PZ); kind < static_cast<int>(TDocType::BO); ++kind) {
        if (DocInfoTable[static_cast<TDocType>(kind)].Direction == TDirection::Out)
            kinds.Add(static_cast<TDocType>(kind));
    }
    return kinds;
}

std::vector<StockLine> LoadStockLines(TId stockId, TDay until)
{
    const OneMoment moment;
    // The issues' lines are read beside the others, on a connection of their own.
    const Sql untilDay = until > 0 ? Sql(" and Q.RegDate<=%d", until) : Sql();
    const auto read = [&](const Sql& kinds) {
        return SelectAllBinary<StockLine>("select F.VocabularyId,Q.DocType,Q.RegDate,F.Count,F.Price,F.Difference"
                                          " from document Q straight_join flow F on F.DocumentId=Q.Id"
                                          " where Q.StockId=%d and %s%s",
                                          stockId, kinds, untilDay);
    };
    const TDocTypes outgoing = OutgoingDocKinds();
    auto issues = ReadBeside([&] { return read(Sql("Q.DocType in (%s)", outgoing)); });
    std::vector<StockLine> lines =
        read(Sql("Q.DocType not in (%s) and Q.DocType<>%d and Q.DocType<>%d", outgoing, TDocType::BO, TDocType::BZ));
    std::ranges::move(issues.get(), std::back_inserter(lines));
    return lines;
}

std::vector<TStockStateItem> LoadStockStates(const StockStateFilter& filter)
{
    const OneMoment moment;
    std::unordered_map<TId, TStockStateItem> sums = ItemSums(filter);
    std::vector<TStockStateItem> rows;
    if (sums.empty())
        return rows;
    // The items are looked up after, once each, with their alternative units.
    struct Labelled {
        ItemLabel Item;
        AlternativeUnit First;
        AlternativeUnit Second;
    };
    rows.reserve(sums.size());
    for (Labelled& label : SelectAllBinary<Labelled>(
             "select %s,U2.Code,R2.Nominator,R2.Denominator,U3.Code,R3.Nominator,R3.Denominator from %s"
             " left join recount R2 on R2.VocabularyId=D.Id and R2.Pos=1 left join unit U2 on U2.Id=R2.UnitId"
             " left join recount R3 on R3.VocabularyId=D.Id and R3.Pos=2 left join unit U3 on U3.Id=R3.UnitId"
             " where %s order by %s",
             ItemLabelColumns(), ItemTables(), AmongIds("D.Id", SummedItems(sums)), ItemCodeLevels())) {
        const auto sum = sums.find(label.Item.Id);
        if (sum == sums.end())
            continue;
        TStockStateItem& row = rows.emplace_back(sum->second);
        row.Id = label.Item.Id;
        row.Item = std::move(label.Item);
        row.First = std::move(label.First);
        row.Second = std::move(label.Second);
    }
    return rows;
}

std::vector<TStockStateGroup> LoadStockStateGroups(const StockStateFilter& filter, TItemGrouping grouping)
{
    const OneMoment moment;
    const std::unordered_map<TId, TStockStateItem> sums = ItemSums(filter);
    std::vector<TStockStateGroup> groups;
    if (sums.empty())
        return groups;
    // The items come in the order of their groups, so that a group's items follow one another. The codes of each
    // level are unique, so a group's items share its key to the letter.
    struct GroupedItem {
        ItemGroupKey Group;
        TId ItemId = 0;
    };
    for (GroupedItem& item : SelectAllBinary<GroupedItem>(
             "select %s,D.Id from %s where %s order by %s", ItemGroupColumns(grouping), ItemGroupTables(),
             AmongIds("D.Id", SummedItems(sums)), ItemGroupOrder(grouping))) {
        const auto sum = sums.find(item.ItemId);
        if (sum == sums.end())
            continue;
        if (groups.empty() || groups.back().Group != item.Group)
            groups.push_back({.Group = std::move(item.Group)});
        groups.back().Value += sum->second.Value;
    }
    return groups;
}
