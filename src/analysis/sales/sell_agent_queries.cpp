#include "analysis/sales/sell_agent_queries.h"

#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"

std::vector<TSellAgentItem> LoadSellAgents(const SellAgentFilter& filter)
{
    // The lines are summed by contractor first, so that only the contractors who bought meet their table.
    const Sql party = Sql::Trusted(filter.ByReceiver ? "PayAgentId" : "AgentId");
    std::vector<TSellAgentItem> rows = SelectAll<TSellAgentItem>(
        "select G.Id,G.Code,G.Name,S.Netto,S.Value from (select if(I.Id is null,D.%s,I.%s) AgentId,"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)) Netto,sum(C.Value) Value"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
        "%s group by 1) S join agent G on G.Id=S.AgentId order by G.Code",
        party, party, SalesConditions(filter.Sales, false));
    for (TSellAgentItem& row : rows)
        row.Code = ShownAgentCode(row.Code);
    return rows;
}
