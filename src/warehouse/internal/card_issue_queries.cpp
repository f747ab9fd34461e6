#include "warehouse/internal/card_issue_queries.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/production/order_card.h"

#include <algorithm>
#include <map>

// The stocks and what the card still needs of one moment: an issue registered meanwhile is in both or in neither.
TAddInfoList LoadOpenCardLines(TId commisionId, TId stockId)
{
    return ReadAtOneMoment([&] {
        std::map<TId, std::pair<TQuantity, TQuantity>> stocks;
        for (const auto& [itemId, here, deposit] : SelectAll<TId, TQuantity, TQuantity>(
                 "select G.VocabularyId,"
                 "(select sum(Count) from content N where N.VocabularyId=G.VocabularyId and N.StockId=G.StockId),"
                 "(select sum(Count) from content N join stock S on S.Id=N.StockId"
                 " where N.VocabularyId=G.VocabularyId and S.Id<>G.StockId and S.StockType=%d) from edge G"
                 " where G.StockId=%d and G.VocabularyId in (select VocabularyId from commisionrequest where "
                 "CommisionId=%d)",
                 TStockType::DEP, stockId, commisionId))
            stocks[itemId] = {here, deposit};

        const CommisionRequestRows rows = LoadCommisionRequests(commisionId);
        std::map<TId, LimitContentRow> byId;
        for (const CommisionRequestRow& row : rows)
            byId[row.Content.Line.Id] = row.Content;

        TAddInfoList lines;
        for (const CommisionRequestRow& row : rows) {
            const TLimitItem& line = row.Content.Line;
            const auto stock = stocks.find(line.VocabularyId);
            if (stock == stocks.end() || line.Count <= row.Done)
                continue;
            const LimitContentRow& parent = byId[line.ParentId];
            lines.push_back({.RequestId = line.Id,
                             .Item = row.Content.Item,
                             .ParentWeight = parent.Line.Weight,
                             .ParentExt = parent.Line.Ext,
                             .ParentCode = parent.Item.Code,
                             .Weight = line.Weight,
                             .Ext = line.Ext,
                             .Need = line.Count - row.Done,
                             .StockHere = stock->second.first,
                             .Deposit = stock->second.second});
        }
        std::ranges::stable_sort(lines, {}, [](const TAddInfo& line) {
            return std::tuple(line.ParentWeight, line.ParentExt, line.Weight, line.Ext);
        });
        return lines;
    });
}
