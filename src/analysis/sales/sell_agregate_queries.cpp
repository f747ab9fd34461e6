#include "analysis/sales/sell_agregate_queries.h"

#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"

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

// The net value of a line after its discount, in ten-thousandths, rounded to the grosz as the invoice has it.
constexpr char LineNetto[] = "100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)";

} // namespace

std::vector<AgregateSum> LoadAgregateSums(const AgregateFilter& filter)
{
    const bool employer = KeyPosition(filter.Key, KeyPart::Employer) != 0;
    const bool buyer = KeyPosition(filter.Key, KeyPart::Buyer) != 0;
    const bool receiver = KeyPosition(filter.Key, KeyPart::Receiver) != 0;
    const bool property = KeyPosition(filter.Key, KeyPart::Property) != 0 && filter.PropertyGroupId != 0;
    const LevelColumns level = ColumnsOf(filter.Level);

    std::vector<Sql> groups{Sql("X.LevelId")};
    for (const auto& [used, column] :
         {std::pair{employer, "E.Id"}, {buyer, "G.Id"}, {receiver, "R.Id"}, {property, "W.Id"}})
        if (used)
            groups.push_back(Sql::Trusted(column));
    // The lines are first summed by item and party, so that only the items sold meet the catalogue, once for each
    // party that bought them. They meet it as one table of each item's level, made beforehand, which is one look-up a
    // sum in place of one for each of the four levels. Only a correction looks for the invoice that it corrects.
    const Sql propertyJoin =
        property ? Sql(" left join (tagconnect T join tagnames W on W.Id=T.TagNamesId and W.TagCardsId=%d)"
                       " on T.Kind=0 and T.ObjectId=S.%s",
                       filter.PropertyGroupId, Sql::Trusted(filter.ByReceiver ? "PayAgentId" : "AgentId"))
                 : Sql();
    std::vector<AgregateSum> sums;
    for (const auto& [kind, a, b, c, d, name, employerCode, buyerCode, receiverCode, propertyCode, netto, stock] :
         SelectAll<TIndexKind, QString, QString, QString, QString, QString, QString, QString, QString, QString, TMoney,
                   TMoney>(
             "select X.WordType,%s,coalesce(E.Code,''),coalesce(G.Code,''),coalesce(R.Code,''),%s,"
             "sum(S.Netto),sum(S.Value) from (select C.VocabularyId,%s EmployerId,%s AgentId,%s PayAgentId,"
             "sum(%s) Netto,sum(C.Value) Value from invoice D"
             " left join invoice I on D.CorectedId<>0 and I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
             "%s group by 1,2,3,4) S straight_join (select XD.Id,XA.WordType,%s,%s LevelId from vocabulary4 XD"
             " join vocabulary3 XC on XC.Id=XD.Parent join vocabulary2 XB on XB.Id=XC.Parent"
             " join vocabulary1 XA on XA.Id=XB.Parent group by XD.Id) X on X.Id=S.VocabularyId"
             " left join employer E on E.Id=S.EmployerId left join agent G on G.Id=S.AgentId and %d"
             " left join agent R on R.Id=S.PayAgentId and %d%s group by %s",
             Sql::Trusted("X.Level1,X.Level2,X.Level3,X.Level4,X.LevelName"),
             property ? Sql("coalesce(W.Code,'')") : Sql("''"), PartyOf("EmployerId", employer),
             PartyOf("AgentId", buyer || (property && !filter.ByReceiver)),
             PartyOf("PayAgentId", receiver || (property && filter.ByReceiver)), Sql(LineNetto),
             SalesConditions(filter.Sales, false), Sql::Trusted(level.Select), Sql::Trusted(level.Group), buyer,
             receiver, propertyJoin, Sql::Join(groups, ",")))
        sums.push_back({kind, a, b, c, d, name, employerCode, ShownAgentCode(buyerCode), ShownAgentCode(receiverCode),
                        propertyCode, netto, stock});
    return sums;
}
