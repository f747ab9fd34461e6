#include "analysis/sales/sell_agent_queries.h"

#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"

#include <unordered_map>

std::vector<TSellAgentItem> LoadSellAgents(const SellAgentFilter& filter)
{
    // Its documents are read first, then their lines in parts beside.
    const OneMoment moment;
    // The documents with their contractors first, then their lines, summed by contractor here, so that only the
    // contractors who bought meet their table.
    const Sql party = Sql::Trusted(filter.ByReceiver ? "PayAgentId" : "AgentId");
    TDatabaseIdArray documents;
    std::vector<TId> parties;
    for (const auto& [id, agentId] : SelectAllBinary<TId, TId>(
             "select D.Id,if(I.Id is null,D.%s,I.%s) from invoice D left join invoice I on I.Id=D.CorectedId%s"
             " order by D.Id",
             party, party, SalesConditions(filter.Sales, false))) {
        documents.push_back(id);
        parties.push_back(agentId);
    }
    std::unordered_map<TId, std::pair<TMoney, TMoney>> sums;
    for (const SoldLine& line : LoadSoldLines(documents)) {
        auto& [netto, value] = sums[parties[line.Document]];
        netto += line.Netto;
        value += line.Value;
    }
    if (sums.empty())
        return {};
    TDatabaseIdArray agentIds;
    agentIds.reserve(sums.size());
    for (const auto& [agentId, sum] : sums)
        agentIds.push_back(agentId);
    std::vector<TSellAgentItem> rows =
        SelectAll<TSellAgentItem>("select Id,Code,Name,0,0 from agent where Id in (%s) order by Code", agentIds);
    for (TSellAgentItem& row : rows) {
        row.Code = ShownAgentCode(row.Code);
        std::tie(row.Netto, row.StockValue) = sums.at(row.Id);
    }
    return rows;
}
