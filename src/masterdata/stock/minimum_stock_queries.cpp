#include "masterdata/stock/minimum_stock_queries.h"

#include "core/sql/sql.h"
#include "data/items/item_sql.h"

TStockMinIndexList LoadStockMinimums(TId stockId, const QString& mask, TIndexKinds kinds)
{
    TStockMinIndexList rows;
    for (const auto& [item, minState] : SelectAll<ItemLabel, qint64>(
             "select %s,E.MinState from edge E %s where E.StockId=%d and U.Id is not null and %s and %s",
             ItemLabelColumns(), JoinItem("E.VocabularyId"), stockId, ItemMaskCondition(mask),
             ItemKindCondition(kinds)))
        rows.push_back({item.Id, item.Code, item.Name, item.UnitCode, minState});
    return rows;
}

QHash<TId, TQuantity> LoadOutflowAfter(TId stockId, TDay day)
{
    using enum TDocType;
    QHash<TId, TQuantity> outflow;
    for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(
             "select straight_join F.VocabularyId,sum(F.DisposedCount) from document Q join flow F on F.DocumentId=Q.Id"
             " where Q.StockId=%d and Q.RegDate>%d and Q.Corect=0 and Q.DocType in (%s) group by F.VocabularyId",
             stockId, day, TDocTypes{RW, RZ, RU, RWN, RWD, WZ}))
        outflow.insert(itemId, count);
    return outflow;
}
