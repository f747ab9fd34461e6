#include "analysis/production/order_list_queries.h"

#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"

namespace {

// The kinds of order, and for product orders the kind of their product. An order without a product passes the
// product kind of a mixed choice, since it has none to fail it.
Sql KindCondition(TOrderChoiceKinds kinds)
{
    using enum TOrderChoiceKind;
    if (kinds == AllOrderChoiceKinds)
        return {};
    const bool products = kinds.Has(Products);
    const bool semiProducts = kinds.Has(SemiProducts);
    const int productKind = static_cast<int>(products ? TIndexKind::Product : TIndexKind::SemiProduct);
    if (kinds.Has(NonProduct) || kinds.Has(NonProduction) || kinds.Has(Services)) {
        std::vector<Sql> types;
        if (products || semiProducts)
            types.push_back(Sql("%d", TCommType::Product));
        if (kinds.Has(NonProduction))
            types.push_back(Sql("%d", TCommType::NonProduction));
        if (kinds.Has(NonProduct))
            types.push_back(Sql("%d", TCommType::NonProduct));
        if (kinds.Has(Services))
            types.push_back(Sql("%d", TCommType::Service));
        return Sql(" and T.CommType in (%s)", Sql::Join(types, ",")) +
               SqlIf(products != semiProducts, Sql(" and (A.WordType=%d or A.WordType is null)", productKind));
    }
    if (products && semiProducts)
        return Sql(" and A.WordType is not null");
    return Sql(" and A.WordType=%d", productKind);
}

} // namespace

TDatabaseIdArray LoadCommisionListIds(const OrderSelection& filter)
{
    const Sql conditions = SqlIf(filter.From != 0, Sql(" and M.RegDate>=%d", filter.From)) +
                           SqlIf(filter.To != 0, Sql(" and M.RegDate<=%d", filter.To)) +
                           EitherOr(filter.Open, Sql(" and M.CloseDate=0"), filter.Closed, Sql(" and M.CloseDate>0")) +
                           SqlIf(filter.CommCodeId != 0, Sql(" and T.Id=%d", filter.CommCodeId)) +
                           KindCondition(filter.Kinds) + Sql(" and %s", ItemMaskCondition(filter.Mask));
    return SelectAll<TId>("select M.Id from commision M join commcode T on T.Id=M.CommCodeId %s where true%s"
                          " order by M.Id",
                          LeftJoinItem("M.VocabularyId"), conditions);
}

std::vector<TCommisionListRow> LoadCommisionListRows(const TDatabaseIdArray& ids)
{
    if (ids.empty())
        return {};
    std::vector<TCommisionListRow> rows;
    for (const auto& [id, key, number, code, regDate, closeDate, item, count, done, endDate, documents, agent, keyId] :
         SelectAll<TId, QString, qint64, QString, TDay, TDay, ItemLabel, TQuantity, TQuantity, TDay, bool, QString,
                   TId>("select M.Id,CC.Code,M.Number,M.Code,M.RegDate,M.CloseDate,%s,M.Count,M.Done,M.EndDate,M.Doc=1,"
                        "coalesce(G.Code,''),M.CommCodeId from commision M join commcode CC on CC.Id=M.CommCodeId %s"
                        " left join agent G on G.Id=M.AgentId where M.Id in (%s) order by M.Id",
                        ItemLabelColumns(), LeftJoinItem("M.VocabularyId"), ids))
        rows.push_back({.Id = id,
                        .Number = FormatCommisionNumber(key, number, code),
                        .RegDate = regDate,
                        .CloseDate = closeDate,
                        .Item = item,
                        .Count = count,
                        .Done = done,
                        .CommCodeId = keyId,
                        .KeyCode = key,
                        .OrderNumber = number,
                        .OrderCode = code,
                        .EndDate = endDate,
                        .HasDocuments = documents,
                        .AgentCode = ShownAgentCode(agent)});
    return rows;
}
