#include "warehouse/transfer/deposit_queries.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/items/items.h"
#include "warehouse/transfer/transfer_rules.h"

#include <map>

namespace {

TFlowList LoadDepositLinesNow(TId commisionId, TId sourceStockId)
{
    TDatabaseIdArray itemIds;
    std::map<TId, DepositDemand> demands;
    for (const auto& [itemId, demand] : SelectAll<TId, DepositDemand>(
             "select D.Id,sum(R.Count-R.Done),"
             "(select sum(T.Count) from content T join stock S on S.Id=T.StockId"
             " where T.VocabularyId=D.Id and S.StockType=%d),"
             "(select sum(N.Count) from content N where N.VocabularyId=D.Id and N.StockId=%d),D.Deposit"
             " from commisionrequest R join vocabulary4 D on D.Id=R.VocabularyId where R.CommisionId=%d"
             " group by D.Id,D.Deposit",
             TStockType::DEP, sourceStockId, commisionId)) {
        itemIds.push_back(itemId);
        demands[itemId] = demand;
    }

    TFlowList lines;
    for (const Item& item : LoadItems(itemIds)) {
        TFlowItem line = LineOfItem(item.Label(), item.Unit.Id);
        line.Count = DepositCount(demands[item.Id]);
        if (line.Count > 0)
            lines.push_back(line);
    }
    return lines;
}

} // namespace

// What the order lacks, the items' quanta and their names and units of one moment, so that an item card saved meanwhile
// does not name a count worked out by its former quantum.
TFlowList LoadDepositLines(TId commisionId, TId sourceStockId)
{
    return ReadAtOneMoment([=] { return LoadDepositLinesNow(commisionId, sourceStockId); });
}
