#include "support/orders.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"

TId AddOrder(TId agentId, const std::vector<TestOrderLine>& lines)
{
    const TId id =
        Insert("insert into ordercard set Number=%d, Code='ZAM', AgentId=%d, PayAgentId=%1:d, AgentCode='', RegDate=%d",
               NextSeriesNumber(StateKeys::OrderNumber), agentId, GetSystemDate());
    for (const TestOrderLine& line : lines)
        Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d, VatId=1",
                id, line.ItemId, line.Count, line.Price, line.Discount);
    return id;
}

TId AddExOrder(TId agentId, const std::vector<TestOrderLine>& lines)
{
    const TId id = Insert("insert into exordercard set Number=%d, Code='DOS', AgentId=%d, SendDate=%d, "
                          "ValutId=(select Id from valut where Base=1)",
                          NextSeriesNumber(StateKeys::ExOrderNumber), agentId, GetSystemDate());
    for (const TestOrderLine& line : lines)
        Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, "
                "UnitId=ifnull(nullif(%d,0),(select UnitId from vocabulary4 where Id=%1:d))",
                id, line.ItemId, line.Count, line.Price, line.UnitId);
    return id;
}

void AddReservation(const ReservationRow& reservation)
{
    SaveReservationRows({}, {reservation});
}
