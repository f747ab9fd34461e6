#include "analysis/sales/sell_agregate_queries.h"

#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace {

// The codes and the name of the level, as Level1 to Level4 and LevelName, and what it is grouped by; the item's tables
// take the prefix X.
struct LevelColumns {
    const char* Select;
    const char* Group;
};

LevelColumns ColumnsOf(AgregateLevel level)
{
    switch (level) {
    case AgregateLevel::Types:
        return {"'' Level1,'' Level2,'' Level3,'' Level4,'' LevelName", "XA.WordType"};
    case AgregateLevel::Level1:
        return {"XA.Code Level1,'' Level2,'' Level3,'' Level4,XA.Name LevelName", "XA.Id"};
    case AgregateLevel::Level2:
        return {"XA.Code Level1,XB.Code Level2,'' Level3,'' Level4,XB.Name LevelName", "XB.Id"};
    case AgregateLevel::Level3:
        return {"XA.Code Level1,XB.Code Level2,XC.Code Level3,'' Level4,XC.Name LevelName", "XC.Id"};
    case AgregateLevel::Whole:
        break;
    }
    return {"XA.Code Level1,XB.Code Level2,XC.Code Level3,XD.Code Level4,XD.Name LevelName", "XD.Id"};
}

// The party of a document: a correction's is that of its invoice.
Sql PartyOf(const char* column, bool used)
{
    return used ? Sql("if(I.Id is null,D.%s,I.%s)", Sql::Trusted(column), Sql::Trusted(column)) : Sql("0");
}

} // namespace

std::vector<AgregateSum> LoadAgregateSums(const AgregateFilter& filter)
{
    // Its documents are read first, then their lines in parts beside.
    const OneMoment moment;
    const bool employer = KeyPosition(filter.Key, KeyPart::Employer) != 0;
    const bool buyer = KeyPosition(filter.Key, KeyPart::Buyer) != 0;
    const bool receiver = KeyPosition(filter.Key, KeyPart::Receiver) != 0;
    const bool property = KeyPosition(filter.Key, KeyPart::Property) != 0 && filter.PropertyGroupId != 0;
    const LevelColumns level = ColumnsOf(filter.Level);
    const bool propertyOfReceiver = filter.ByReceiver;

    // The documents with their parties first, then their lines, summed here by the item's level and whichever
    // parties the key holds: the server would sum them through temporary tables, with its decimal arithmetic on every
    // line, several times slower. A correction counts under the parties of the invoice that it corrects.
    struct Document {
        TId Id;
        TId EmployerId;
        TId AgentId;
        TId PayAgentId;
    };
    const auto documents = SelectAllBinary<Document>(
        "select D.Id,%s,%s,%s from invoice D left join invoice I on D.CorectedId<>0 and I.Id=D.CorectedId%s"
        " order by D.Id",
        PartyOf("EmployerId", employer), PartyOf("AgentId", buyer || (property && !propertyOfReceiver)),
        PartyOf("PayAgentId", receiver || (property && propertyOfReceiver)), SalesConditions(filter.Sales, false));
    TDatabaseIdArray ids;
    ids.reserve(documents.size());
    for (const Document& document : documents)
        ids.push_back(document.Id);
    const std::vector<SoldLine> lines = LoadSoldLines(ids);
    if (lines.empty())
        return {};

    // Each item sold at its level, once.
    struct Level {
        TIndexKind Kind;
        QString A, B, C, D, Name;
        qint64 Id;
    };
    TDatabaseIdArray itemIds;
    itemIds.reserve(lines.size());
    for (const SoldLine& line : lines)
        itemIds.push_back(line.ItemId);
    std::ranges::sort(itemIds);
    itemIds.erase(std::ranges::unique(itemIds).begin(), itemIds.end());
    std::unordered_map<TId, Level> levels;
    for (const auto& [id, kind, a, b, c, d, name, levelId] :
         SelectAll<TId, TIndexKind, QString, QString, QString, QString, QString, qint64>(
             "select XD.Id,XA.WordType,%s,%s LevelId from vocabulary4 XD join vocabulary3 XC on XC.Id=XD.Parent"
             " join vocabulary2 XB on XB.Id=XC.Parent join vocabulary1 XA on XA.Id=XB.Parent where %s",
             Sql::Trusted(level.Select), Sql::Trusted(level.Group), AmongIds("XD.Id", itemIds)))
        levels.emplace(id, Level{kind, a, b, c, d, name, levelId});

    // The codes of the parties that the key holds, and the property values of the buyers or receivers.
    const auto codes = [](const char* table, const QSet<TId>& wanted) {
        std::unordered_map<TId, QString> found;
        if (wanted.isEmpty())
            return found;
        for (const auto& [id, code] :
             SelectAll<TId, QString>("select Id,Code from %s where Id in (%s)", Sql::Trusted(table),
                                     TDatabaseIdArray(wanted.begin(), wanted.end())))
            found.emplace(id, code);
        return found;
    };
    QSet<TId> employers, buyers, receivers, owners;
    for (const Document& document : documents) {
        if (employer)
            employers.insert(document.EmployerId);
        if (buyer)
            buyers.insert(document.AgentId);
        if (receiver)
            receivers.insert(document.PayAgentId);
        if (property)
            owners.insert(propertyOfReceiver ? document.PayAgentId : document.AgentId);
    }
    const auto employerCodes = codes("employer", employers);
    const auto buyerCodes = codes("agent", buyers);
    const auto receiverCodes = codes("agent", receivers);
    std::unordered_multimap<TId, std::pair<TId, QString>> values;
    if (!owners.isEmpty()) {
        for (const auto& [owner, id, code] : SelectAll<TId, TId, QString>(
                 "select T.ObjectId,W.Id,W.Code from tagconnect T join tagnames W on W.Id=T.TagNamesId"
                 " and W.TagCardsId=%d where T.Kind=0 and T.ObjectId in (%s)",
                 filter.PropertyGroupId, TDatabaseIdArray(owners.begin(), owners.end())))
            values.emplace(owner, std::pair(id, code));
    }

    // A party that is not found groups as none, as the server's left join leaves it.
    const auto party = [](const std::unordered_map<TId, QString>& known, TId id) -> std::pair<TId, QString> {
        const auto found = known.find(id);
        return found == known.end() ? std::pair<TId, QString>{0, QString()} : std::pair(found->first, found->second);
    };
    std::map<std::array<qint64, 5>, AgregateSum> groups;
    for (const SoldLine& line : lines) {
        const auto level = levels.find(line.ItemId);
        if (level == levels.end())
            continue;
        const Document& document = documents[size_t(line.Document)];
        const auto [employerId, employerCode] = party(employerCodes, employer ? document.EmployerId : 0);
        const auto [buyerId, buyerCode] = party(buyerCodes, buyer ? document.AgentId : 0);
        const auto [receiverId, receiverCode] = party(receiverCodes, receiver ? document.PayAgentId : 0);
        std::vector<std::pair<TId, QString>> properties;
        if (property) {
            const auto [first, last] = values.equal_range(propertyOfReceiver ? document.PayAgentId : document.AgentId);
            for (auto value = first; value != last; ++value)
                properties.push_back(value->second);
        }
        if (properties.empty())
            properties.emplace_back(0, QString());
        for (const auto& [propertyId, propertyCode] : properties) {
            const auto [group, added] =
                groups.try_emplace({level->second.Id, employerId, buyerId, receiverId, propertyId});
            AgregateSum& sum = group->second;
            if (added)
                sum = {level->second.Kind, level->second.A,           level->second.B,
                       level->second.C,    level->second.D,           level->second.Name,
                       employerCode,       ShownAgentCode(buyerCode), ShownAgentCode(receiverCode),
                       propertyCode};
            sum.Netto += line.Netto;
            sum.StockValue += line.Value;
        }
    }
    std::vector<AgregateSum> sums;
    sums.reserve(groups.size());
    for (auto& [key, sum] : groups)
        sums.push_back(std::move(sum));
    return sums;
}
