#include "data/production/production_orders.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/technology/card_lines.h"

#include <QStringList>

namespace {

constexpr int LookupNumberDigits = 6;

Sql InfoColumns()
{
    return Sql("M.Id,T.Code,M.Number,M.Code,T.CommType,%s,U.Id,M.Count,M.Done,M.AgentId,M.PartId,M.RegDate,M.EndDate,"
               "M.CloseDate,M.Doc<>0,M.Info",
               ItemLabelColumns());
}

Sql InfoTables()
{
    return Sql("commision M join commcode T on T.Id=M.CommCodeId %s", LeftJoinItem("M.VocabularyId"));
}

Sql StateCondition(bool open, bool closed)
{
    return EitherOr(open, Sql("M.CloseDate=0"), closed, Sql("M.CloseDate>0"));
}

// Executed: the card has labour, and each such line has been done exactly as its norm says.
Sql StatusColumn()
{
    using enum TCommisionStatus;
    return Sql("case when M.CloseDate<>0 then %d when M.Doc=0 then %d when ("
               "select min(R.Count<=>(select sum(F.ActualCount) from operationout O join flow F on F.Id=O.FlowId "
               "where O.RequestId=R.Id)) from commisionrequest R where R.CommisionId=M.Id and R.Pmr in (%s)"
               ") then %d else %d end",
               Closed, Created, LabourPmrs, Executed, InProgress);
}

LookupList LoadLookup(const CommisionLookupFilter& filter, const Sql& productCondition)
{
    const Sql conditions =
        Where({Sql("T.CommType in (%s)", filter.Kinds), StateCondition(filter.Open || !filter.Closed, filter.Closed),
               EitherOr(filter.WithoutAgent, Sql("M.AgentId<=0"), filter.WithAgent || !filter.WithoutAgent,
                        Sql("M.AgentId>0")),
               productCondition});
    LookupList lookup;
    for (const auto& [id, number, kind, product] : SelectAll<TId, CommisionNumber, TCommType, ItemLabel>(
             "select M.Id,T.Code,M.Number,M.Code,T.CommType,%s from %s %s order by T.Code,M.Number", ItemLabelColumns(),
             InfoTables(), conditions)) {
        lookup.push_back({id, number.KeyCode + '-' + ZeroPadInt(number.Number, LookupNumberDigits) + '-' + number.Code,
                          product.Id ? product.Code + " (" + product.Name + ")" : CommCodeInfoTable[kind].Name});
    }
    return lookup;
}

} // namespace

QString CommisionNumber::Text() const
{
    return FormatCommisionNumber(KeyCode, Number, Code);
}

qint64 CommisionNumberBase(int year)
{
    return year % 100 * CommisionNumbersPerYear;
}

std::optional<Commision> GetCommisionHeader(TId id)
{
    return SelectOne<Commision>("select Id,CommCodeId,Code,VocabularyId,Count,AgentId,PartId,EndDate,CloseDate,Info,"
                                "Number,RegDate,Doc<>0,CompaundId,CompaundCode from commision where Id=%d",
                                id);
}

std::optional<CommisionInfo> GetCommisionInfo(TId id)
{
    return SelectOne<CommisionInfo>("select %s from %s where M.Id=%d", InfoColumns(), InfoTables(), id);
}

QString GetCommisionNumber(TId id)
{
    const auto order = GetCommisionInfo(id);
    return order ? order->Number.Text() : QString();
}

bool CommisionHasDocuments(TId id)
{
    return Exists("select CommisionId from documentcommision where CommisionId=%d", id);
}

QString GetCommisionDocTypeSymbols(TId id)
{
    QStringList symbols;
    for (const TDocType type : SelectAll<TDocType>("select distinct DocType from documentcommision "
                                                   "join document on Id=DocumentId where CommisionId=%d order by 1",
                                                   id))
        symbols << DocInfoTable[type].Symbol;
    return symbols.join(',');
}

std::vector<TCommisionItem> LoadCommisionList(const CommisionListFilter& filter)
{
    const qint64 base = CommisionNumberBase(filter.Year);
    auto orders = SelectAll<TCommisionItem>(
        "select %s,G.Code,P.Code,%s from %s left join agent G on G.Id=M.AgentId left join part P on P.Id=M.PartId %s "
        "order by M.Id",
        InfoColumns(), StatusColumn(), InfoTables(),
        Where({Sql("M.Number between %d and %d", base - (filter.WithPrevious ? CommisionNumbersPerYear : 0),
                   base + CommisionNumbersPerYear - 1),
               StateCondition(filter.Active, filter.Closed)}));
    for (TCommisionItem& order : orders)
        order.AgentCode = ShownAgentCode(order.AgentCode);
    return orders;
}

std::vector<CommisionInfo> LoadActiveCommisionsForIndex(TId vocabularyId, TId exceptId)
{
    if (vocabularyId <= 0)
        return {};
    return SelectAll<CommisionInfo>(
        "select %s from %s where M.VocabularyId=%d and M.Id<>%d and M.CloseDate=0 order by M.Number", InfoColumns(),
        InfoTables(), vocabularyId, exceptId);
}

LookupList LoadCommisionLookup(const CommisionLookupFilter& filter)
{
    return LoadLookup(filter, {});
}

LookupList LoadCommisionLookupByProductKind(const CommisionLookupFilter& filter, TIndexKind productKind)
{
    return LoadLookup(filter, ItemKindCondition(productKind));
}
