#include "analysis/stock/outflow_queries.h"

#include "analysis/stock/stock_state_queries.h"
#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <unordered_map>
#include <unordered_set>

std::vector<TOutflowLine> LoadOutflows(const OutflowFilter& filter)
{
    const OneMoment moment;
    // A line with a positive count belongs to the document of its second link when it has one. The lines of the
    // period's issues are read from the lines' index that holds their items and issued quantities, and summed here;
    // those that another document claims, or whose count is not positive, are read apart from the indexes that hold
    // just that, and passed over. The lines claimed by the period's issues, and the stock, are read beside.
    const Sql issues("Q.StockId=%d and Q.RegDate>%d and Q.DocType in (%s)", filter.StockId, filter.After,
                     OutgoingDocKinds());
    auto passedOver = ReadBeside([&issues] {
        return SelectAll<TId>("select F.Id from document Q straight_join flow F on F.DocumentId=Q.Id where %s and "
                              "F.Count<=0 union all select Id from flow where DoqumentId<>0",
                              issues);
    });
    struct Issued {
        TId ItemId = 0;
        TQuantity Count = 0;
    };
    auto claimedAndStock = ReadBeside([&issues, &filter] {
        std::vector<Issued> claimed = SelectAll<Issued>(
            "select F.VocabularyId,F.DisposedCount from document Q straight_join flow F on F.DoqumentId=Q.Id"
            " where %s and F.Count>0",
            issues);
        std::vector<Issued> stock = SelectAll<Issued>(
            "select VocabularyId,sum(Count) from content where StockId=%d group by VocabularyId", filter.StockId);
        return std::pair(std::move(claimed), std::move(stock));
    });
    struct Line {
        TId Id = 0;
        TId ItemId = 0;
        TQuantity Count = 0;
    };
    const std::vector<Line> lines = SelectAllBinary<Line>(
        "select F.Id,F.VocabularyId,F.DisposedCount from document Q straight_join flow F on F.DocumentId=Q.Id where %s",
        issues);
    const std::unordered_set<TId> skipped = [&] {
        const std::vector<TId> ids = passedOver.get();
        return std::unordered_set<TId>(ids.begin(), ids.end());
    }();
    std::unordered_map<TId, TQuantity> outflows;
    for (const Line& line : lines) {
        if (!skipped.contains(line.Id))
            outflows[line.ItemId] += line.Count;
    }
    const auto [claimed, stock] = claimedAndStock.get();
    for (const Issued& line : claimed)
        outflows[line.ItemId] += line.Count;
    std::vector<TOutflowLine> rows;
    if (outflows.empty())
        return rows;
    // The items with a stock card in the warehouse, once each and in the order of their codes.
    for (ItemLabel& label : SelectAllBinary<ItemLabel>(
             "select %s from %s join edge E on E.StockId=%d and E.VocabularyId=D.Id where %s order by %s",
             ItemLabelColumns(), ItemTables(), filter.StockId, AmongIds("D.Id", SummedItems(outflows)),
             ItemCodeLevels())) {
        const auto outflow = outflows.find(label.Id);
        if (outflow == outflows.end())
            continue;
        rows.push_back({.Id = label.Id, .Item = std::move(label), .Outflow = outflow->second});
    }
    std::unordered_map<TId, TQuantity> stocks;
    for (const Issued& sum : stock)
        stocks.emplace(sum.ItemId, sum.Count);
    for (TOutflowLine& row : rows) {
        if (const auto count = stocks.find(row.Id); count != stocks.end())
            row.Stock = count->second;
    }
    return rows;
}
