#include "analysis/production/issue_technology_queries.h"

#include "core/sql/sql.h"

std::vector<TAddRecord> LoadCommisionCard(TId commisionId)
{
    std::vector<TAddRecord> card;
    for (const auto& [item, count, done] : SelectAll<ItemLabel, TQuantity, TQuantity>(
             "select %s,R.Count,R.Done from commisionrequest R %s where R.CommisionId=%d order by R.Id",
             ItemLabelColumns(), JoinItem("R.VocabularyId"), commisionId))
        card.push_back({.Item = item, .Needed = count, .Issued = done});
    return card;
}

std::vector<IssuedLine> LoadCommisionIssues(TId commisionId, bool grouped)
{
    // Reductions are in the ActualCount of the line they reduce; a line added by a correction has a card link of its
    // own, and a reduction none, so no line is counted twice.
    const Sql counts = grouped ? Sql("sum(F.DisposedCount),sum(F.ActualCount)") : Sql("F.DisposedCount,F.ActualCount");
    std::vector<IssuedLine> lines;
    for (const auto& [item, docType, disposed, actual, requiredId, required, nominator, denominator] :
         SelectAll<ItemLabel, TDocType, TQuantity, TQuantity, TId, ItemLabel, qint64, qint64>(
             "select %s,Q.DocType,%s,ifnull(R.VocabularyId,0),%s,T.Nominator,T.Denominator"
             " from commisioncontent T join flow F on F.Id=T.FlowId join document Q on Q.Id=F.DocumentId %s"
             " left join commisionrequest R on R.Id=T.RequestId %s where T.CommisionId=%d%s order by %s",
             ItemLabelColumns(), counts, ItemLabelColumns("T"), JoinItem("F.VocabularyId"),
             LeftJoinItem("R.VocabularyId", "T"), commisionId,
             SqlIf(grouped, Sql(" group by R.VocabularyId,F.VocabularyId")), grouped ? Sql("min(F.Id)") : Sql("F.Id")))
        lines.push_back({.Item = item,
                         .DocType = docType,
                         .Disposed = disposed,
                         .Actual = actual,
                         .Required = requiredId != 0 ? std::optional(required) : std::nullopt,
                         .Nominator = nominator,
                         .Denominator = denominator});
    return lines;
}
