#include "shopfloor/terminals/fast_terminal_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "data/production/production_orders.h"

std::vector<FastTerminalOrder> LoadFastTerminalOrders()
{
    std::vector<FastTerminalOrder> orders;
    for (const auto& [id, key, number, code] : SelectAll<TId, QString, qint64, QString>(
             "select M.Id,T.Code,M.Number,M.Code from commcode T,commision M where M.CloseDate=0 and M.AgentId=0 "
             "and T.Id=M.CommCodeId and T.CommType=%d order by M.Number",
             TCommType::Product))
        orders.push_back({id, CommisionNumber{key, number, code}.Text()});
    return orders;
}

std::optional<FastTerminalProduct> GetFastTerminalProduct(TId commisionId)
{
    return SelectOne<FastTerminalProduct>(
        "select D.Id,D.Name,U.Id,U.Code,U.Name,ifnull(P.Id,0),ifnull(P.PartName,''),ifnull(P.UseTerm,0) from "
        "vocabulary4 D,unit U,commision M left join part P on P.Id=M.PartId where M.Id=%d and D.Id=M.VocabularyId "
        "and U.Id=D.UnitId",
        commisionId);
}
