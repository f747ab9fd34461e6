#include "analysis/production/order_list_queries.h"

#include "core/sql/sql.h"
#include "core/texts.h"

TDatabaseIdArray LoadCommisionListIds(const CommisionListFilter& filter)
{
    const Sql conditions = SqlIf(filter.From != 0, Sql(" and M.RegDate>=%d", filter.From)) +
                           SqlIf(filter.To != 0, Sql(" and M.RegDate<=%d", filter.To)) +
                           EitherOr(filter.Open, Sql(" and M.CloseDate=0"), filter.Closed, Sql(" and M.CloseDate>0")) +
                           SqlIf(filter.CommCodeId != 0, Sql(" and T.Id=%d", filter.CommCodeId));
    return SelectAll<TId>("select M.Id from commision M,commcode T where T.Id=M.CommCodeId%s order by M.Id",
                          conditions);
}

std::vector<TCommisionListRow> LoadCommisionListRows(const TDatabaseIdArray& ids)
{
    if (ids.empty())
        return {};
    std::vector<TCommisionListRow> rows;
    for (const auto& [id, key, number, code, regDate, closeDate, item, count, done] :
         SelectAll<TId, QString, qint64, QString, TDay, TDay, ItemLabel, TQuantity, TQuantity>(
             "select M.Id,CC.Code,M.Number,M.Code,M.RegDate,M.CloseDate,%s,M.Count,M.Done"
             " from commision M join commcode CC on CC.Id=M.CommCodeId %s where M.Id in (%s) order by M.Id",
             ItemLabelColumns(), LeftJoinItem("M.VocabularyId"), ids))
        rows.push_back({.Id = id,
                        .Number = FormatCommisionNumber(key, number, code),
                        .RegDate = regDate,
                        .CloseDate = closeDate,
                        .Item = item,
                        .Count = count,
                        .Done = done});
    return rows;
}
