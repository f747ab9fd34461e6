#include "analysis/production/incomplete_issues_queries.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "core/texts.h"

#include <QHash>

NeedWatchFacts LoadNeedWatchFacts(const TDatabaseIdArray& itemIds)
{
    if (itemIds.empty())
        return {};
    NeedWatchFacts facts;
    for (const auto& [itemId, count, done, open] : SelectAll<TId, TQuantity, TQuantity, bool>(
             "select R.VocabularyId,R.Count,R.Done,M.CloseDate=0 from commisionrequest R join commision M"
             " on M.Id=R.CommisionId where R.VocabularyId in (%s) and R.Done<R.Count",
             itemIds))
        facts.Requirements.push_back({itemId, count, done, open});
    for (const auto& [itemId, kind] :
         SelectAll<TId, int>("select distinct T.VocabularyId,S.StockType from content T join stock S on S.Id=T.StockId"
                             " where T.VocabularyId in (%s)",
                             itemIds))
        facts.StockRecords.push_back({itemId, TStockType(kind)});
    return facts;
}

namespace {

struct IssueRow {
    ItemLabel Item;
    QString Key;
    qint64 Number = 0;
    QString Code;
    QString ProductCode;
    TQuantity Outstanding = 0;
    bool Started = false;
};

std::vector<IncompleteIssue> LoadIncompleteIssuesNow(const IncompleteIssuesFilter& filter)
{
    const Sql conditions =
        EitherOr(filter.Active, Sql(" and M.CloseDate=0"), filter.Closed, Sql(" and M.CloseDate<>0")) +
        SqlIf(filter.From > 0, Sql(" and M.RegDate>=%d", filter.From)) +
        SqlIf(filter.To > 0, Sql(" and M.RegDate<=%d", filter.To));
    const Sql stocked("select T.VocabularyId from content T join stock S on S.Id=T.StockId where S.StockType in (%s)",
                      IssuableStocks);
    // An order's requirement rows of one item are summed, and the stock is read apart, so that neither repeats.
    // The requirement rows are summed per order and item first, so that the server joins only the sums. The sums go
    // first (straight join): left to itself, the server may sum the rows again for each order, which took five times
    // as long.
    const auto rows = SelectAll<IssueRow>(
        "select straight_join %s,CC.Code,M.Number,M.Code,%s,N.Outstanding,N.Started from (select "
        "VocabularyId,CommisionId,"
        "sum(Count-Done) Outstanding,sum(Done)>0 Started from commisionrequest where Done<Count and VocabularyId in "
        "(%s)"
        " and VocabularyId in (%s) group by VocabularyId,CommisionId) N join commision M on M.Id=N.CommisionId"
        " join commcode CC on CC.Id=M.CommCodeId %s %s where true%s"
        " order by N.Started,N.VocabularyId,CC.Code,M.Number,M.Code",
        ItemLabelColumns(), ItemCodeColumn("P"), filter.ItemIds, stocked, JoinItem("N.VocabularyId"),
        JoinItemLevels("M.VocabularyId", "P"), conditions);
    if (rows.empty())
        return {};
    QHash<TId, TQuantity> stock;
    for (const auto& [itemId, count] :
         SelectAll<TId, TQuantity>("select T.VocabularyId,sum(T.Count) from content T join stock S on S.Id=T.StockId"
                                   " where S.StockType in (%s) and T.VocabularyId in (%s) group by T.VocabularyId",
                                   IssuableStocks, filter.ItemIds))
        stock[itemId] = count;
    std::vector<IncompleteIssue> issues;
    issues.reserve(rows.size());
    for (const IssueRow& row : rows)
        issues.push_back({.Item = row.Item,
                          .Order = FormatCommisionNumber(row.Key, row.Number, row.Code),
                          .ProductCode = row.ProductCode,
                          .Outstanding = row.Outstanding,
                          .Started = row.Started,
                          .Stock = stock.value(row.Item.Id)});
    return issues;
}

} // namespace

// What the orders wait for and the stock of one moment, so that an issue made meanwhile is counted in both or in
// neither.
std::vector<IncompleteIssue> LoadIncompleteIssues(const IncompleteIssuesFilter& filter)
{
    if (filter.ItemIds.empty())
        return {};
    return ReadAtOneMoment([&] { return LoadIncompleteIssuesNow(filter); });
}
