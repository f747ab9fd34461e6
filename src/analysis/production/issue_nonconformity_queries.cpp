#include "analysis/production/issue_nonconformity_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"

std::vector<TCommiUncomfRecord> LoadCommisionUncomformance(const CommisionUncomformanceFilter& filter)
{
    if (filter.From == 0)
        return {};
    // Raw materials, semi-products and external services, of orders for products.
    const Sql orders = Sql("M.RegDate>=%d", filter.From) + SqlIf(filter.To != 0, Sql(" and M.RegDate<=%d", filter.To)) +
                       EitherOr(filter.Open, Sql(" and M.CloseDate=0"), filter.Closed, Sql(" and M.CloseDate<>0")) +
                       Sql(" and T.CommType=%d and A.WordType in (%d,%d,%d)", TCommType::Product,
                           TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::ExternalService);
    // An issue's reductions are in its ActualCount already, and an added correction line has a card link of its own.
    const Sql select =
        filter.Kind == TUncomformance::NotIssued
            ? Sql("select P.Id,M.Id,T.Code,M.Number,M.Code,%s,P.Count-P.Done,D.Price from commisionrequest P join "
                  "commision M on M.Id=P.CommisionId join commcode T on "
                  "T.Id=M.CommCodeId %s where %s and P.Count>P.Done",
                  ItemLabelColumns(), JoinItem("P.VocabularyId"), orders)
            : Sql("select min(F.Id),M.Id,T.Code,M.Number,M.Code,%s,sum(F.ActualCount),"
                  "sum(floor(0.001*F.ActualCount*F.Price+0.5)) from commisioncontent X join commision M on "
                  "M.Id=X.CommisionId join commcode T on T.Id=M.CommCodeId join flow F on F.Id=X.FlowId %s"
                  " where %s and X.RequestId=0 group by M.Id,F.VocabularyId",
                  ItemLabelColumns(), JoinItem("F.VocabularyId"), orders);
    std::vector<TCommiUncomfRecord> records;
    // What is not issued is valued at the catalogue price; the issues beyond the card at their own, line by line.
    const bool atCataloguePrice = filter.Kind == TUncomformance::NotIssued;
    for (const auto& [id, commisionId, key, number, code, item, count, money] :
         SelectAll<TId, TId, QString, qint64, QString, ItemLabel, TQuantity, TMoney>(select))
        records.push_back({.Id = id,
                           .CommisionId = commisionId,
                           .Number = FormatCommisionNumber(key, number, code),
                           .Item = item,
                           .Count = count,
                           .Value = atCataloguePrice ? MulDiv(count, money, QuantityScale) : money});
    return records;
}
