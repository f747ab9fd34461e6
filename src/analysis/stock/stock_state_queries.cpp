#include "analysis/stock/stock_state_queries.h"

#include "core/sql/sql.h"

namespace {

// Each item's quantity and value in the warehouse, as a derived table S(VocabularyId,Count,Value): the lines are summed
// by item before they meet the catalogue. The statements that use it keep their order (straight_join): left to itself,
// the server may sum the lines again for each item of the catalogue, which took twenty times as long.
Sql ItemSums(const StockStateFilter& filter)
{
    const Sql outgoing("if(Q.DocType in (%s),-1,1)", OutgoingDocKinds());
    const Sql date = filter.Date > 0 ? Sql(" and Q.RegDate<=%d", filter.Date) : Sql();
    return Sql(
        "(select F.VocabularyId,sum(%s*F.Count) Count,sum(%s*floor(0.001*F.Count*F.Price+0.5)+F.Difference) Value"
        " from document Q join flow F on F.DocumentId=Q.Id where Q.StockId=%d and Q.DocType<>%d and Q.DocType<>%d%s"
        " group by F.VocabularyId) S",
        outgoing, outgoing, filter.StockId, TDocType::BO, TDocType::BZ, date);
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

std::vector<TStockStateItem> LoadStockStates(const StockStateFilter& filter)
{
    return SelectAll<TStockStateItem>(
        "select straight_join "
        "S.VocabularyId,%s,S.Count,S.Value,U2.Code,R2.Nominator,R2.Denominator,U3.Code,R3.Nominator,"
        "R3.Denominator from %s %s left join recount R2 on R2.VocabularyId=S.VocabularyId and R2.Pos=1"
        " left join unit U2 on U2.Id=R2.UnitId left join recount R3 on R3.VocabularyId=S.VocabularyId and R3.Pos=2"
        " left join unit U3 on U3.Id=R3.UnitId order by %s",
        ItemLabelColumns(), ItemSums(filter), JoinItem("S.VocabularyId"), ItemCodeLevels());
}

std::vector<TStockStateGroup> LoadStockStateGroups(const StockStateFilter& filter, TItemGrouping grouping)
{
    return SelectAll<TStockStateGroup>("select straight_join %s,sum(S.Value) from %s %s group by %s order by %s",
                                       ItemGroupColumns(grouping), ItemSums(filter), JoinItemLevels("S.VocabularyId"),
                                       ItemGroupOrder(grouping), ItemGroupOrder(grouping));
}
