#include "analysis/stock/stock_alarm_queries.h"

#include "core/sql/sql.h"

std::vector<TStockAlarmItem> LoadStockAlarms(const StockAlarmFilter& filter)
{
    const Sql exceeded = filter.Percent < 0
                             ? Sql("E.MaxState>0 and ifnull(N.Count,0)>E.MaxState*%d", QuantityScale)
                             : Sql("ifnull(N.Count,0)<E.MinState*%d", QuantityScale + 10 * filter.Percent);
    return SelectAll<TStockAlarmItem>(
        "select E.VocabularyId,%s,ifnull(N.Count,0),E.MinState,E.MaxState,D.Price from edge E left join"
        " (select VocabularyId,sum(Count) Count from content where StockId=%d group by VocabularyId) N"
        " on N.VocabularyId=E.VocabularyId %s where E.StockId=%1:d and %3:s and %s order by %s",
        ItemLabelColumns(), filter.StockId, JoinItem("E.VocabularyId"), ItemMaskCondition(filter.Mask), exceeded,
        ItemCodeLevels());
}
