#include "analysis/sales/sell_agent_queries.h"

#include "core/sql/sql.h"

std::vector<TSellAgentItem> LoadSellAgents(const SellAgentFilter& filter)
{
    const Sql party = Sql::Trusted(filter.ByReceiver ? "PayAgentId" : "AgentId");
    return SelectAll<TSellAgentItem>(
        "select G.Id,G.Code,G.Name,"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)),sum(C.Value)"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
        " join agent G on G.Id=if(I.Id is null,D.%s,I.%s)%s group by G.Id order by G.Code",
        party, party, SalesConditions(filter.Sales, false));
}
