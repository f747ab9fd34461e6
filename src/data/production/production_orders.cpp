#include "data/production/production_orders.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/technology/card_lines.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <unordered_set>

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

Sql StatusColumn()
{
    using enum TCommisionStatus;
    return Sql("case when M.CloseDate<>0 then %d when M.Doc=0 then %d else %d end", Closed, Created, InProgress);
}

// The rows that `read` gives for the ids, which are sorted, in no order. Many ids are read in two halves, each over its
// own stretch on a connection of its own, so that the server walks both at once.
// So many ids or more are read in two halves at once.
constexpr std::size_t HalvedReads = 10'000;

template <class Read>
auto ReadInHalves(const TDatabaseIdArray& ids, Read read)
{
    if (ids.size() < HalvedReads)
        return read(ids);
    const auto middle = ids.begin() + std::ssize(ids) / 2;
    const TDatabaseIdArray later(middle, ids.end());
    auto laterRows = ReadBeside([&] { return read(later); });
    auto rows = read(TDatabaseIdArray(ids.begin(), middle));
    auto more = laterRows.get();
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return rows;
}

// Of the orders, whose ids are sorted, those whose card has labour and each such line has been done exactly as its
// norm says. The card lines, their executions and the executed lines are read apart, each over the stretch of its
// ids, and met here: asked row by row, or grouped by the server, they took seconds on a year of orders.
std::unordered_set<TId> ExecutedOrders(const TDatabaseIdArray& orderIds)
{
    if (orderIds.empty())
        return {};
    struct CardLine {
        TId Id = 0;
        TId CommisionId = 0;
        TQuantity Count = 0;
    };
    const auto lines = ReadInHalves(orderIds, [](const TDatabaseIdArray& ids) {
        return SelectAllBinary<CardLine>("select Id,CommisionId,Count from commisionrequest where Pmr in (%s) and %s",
                                         LabourPmrs, AmongIds("CommisionId", ids));
    });
    const IdPositions orderPlaces(orderIds);
    TDatabaseIdArray lineIds;
    lineIds.reserve(lines.size());
    for (const CardLine& line : lines) {
        if (orderPlaces.Of(line.CommisionId) >= 0)
            lineIds.push_back(line.Id);
    }
    if (lineIds.empty())
        return {};
    std::ranges::sort(lineIds);
    const auto executions = ReadInHalves(lineIds, [](const TDatabaseIdArray& ids) {
        return SelectAllBinary<TId, TId>("select RequestId,FlowId from operationout where %s",
                                         AmongIds("RequestId", ids));
    });
    const IdPositions linePlaces(lineIds);
    TDatabaseIdArray flowIds;
    for (const auto& [lineId, flowId] : executions) {
        if (linePlaces.Of(lineId) >= 0)
            flowIds.push_back(flowId);
    }
    flowIds = DistinctIds(std::move(flowIds));
    std::vector<TQuantity> executed(flowIds.size());
    std::vector<bool> found(flowIds.size());
    if (!flowIds.empty()) {
        const IdPositions flowPlaces(flowIds);
        for (const auto& [flowId, count] : ReadInHalves(flowIds, [](const TDatabaseIdArray& ids) {
                 return SelectAllBinary<TId, TQuantity>("select Id,ActualCount from flow where %s",
                                                        AmongIds("Id", ids));
             })) {
            if (const qsizetype place = flowPlaces.Of(flowId); place >= 0) {
                executed[place] = count;
                found[place] = true;
            }
        }
    }
    // Each line's executed sum; a line with no executed line of its own has none, and so is not done.
    std::vector<TQuantity> done(lineIds.size());
    std::vector<bool> doneAtAll(lineIds.size());
    for (const auto& [lineId, flowId] : executions) {
        const qsizetype line = linePlaces.Of(lineId);
        if (line < 0)
            continue;
        const auto flow = std::ranges::lower_bound(flowIds, flowId) - flowIds.begin();
        if (!found[flow])
            continue;
        done[line] += executed[flow];
        doneAtAll[line] = true;
    }
    std::unordered_set<TId> executedOrders;
    std::unordered_set<TId> unfinished;
    for (const CardLine& line : lines) {
        const qsizetype place = linePlaces.Of(line.Id);
        if (place < 0)
            continue;
        if (doneAtAll[place] && done[place] == line.Count)
            executedOrders.insert(line.CommisionId);
        else
            unfinished.insert(line.CommisionId);
    }
    std::erase_if(executedOrders, [&](TId id) { return unfinished.contains(id); });
    return executedOrders;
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
    TDatabaseIdArray inProgress;
    for (TCommisionItem& order : orders) {
        order.AgentCode = ShownAgentCode(order.AgentCode);
        if (order.Status == TCommisionStatus::InProgress)
            inProgress.push_back(order.Order.Id);
    }
    const std::unordered_set<TId> executed = ExecutedOrders(inProgress);
    for (TCommisionItem& order : orders) {
        if (order.Status == TCommisionStatus::InProgress && executed.contains(order.Order.Id))
            order.Status = TCommisionStatus::Executed;
    }
    return orders;
}

std::map<TId, TQuantity> SumOrderRequirements(TDatabaseIdArray commisionIds)
{
    commisionIds = DistinctIds(std::move(commisionIds));
    if (commisionIds.empty())
        return {};
    const Sql among = AmongIds("CommisionId", commisionIds);
    const auto read = [&among](const Sql& part) {
        return SelectAllBinary<TId, TId, TQuantity>(
            "select CommisionId,VocabularyId,Count-Done from commisionrequest where %s and Count<>Done%s", among, part);
    };
    // The lines of many orders are most of the table, which the server walks whole whatever the orders: its two halves
    // are walked at once, each on a connection of its own.
    std::vector<SqlRow<TId, TId, TQuantity>> lines;
    if (commisionIds.size() < HalvedReads) {
        lines = read(Sql());
    } else {
        const auto [first, last] =
            *SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from commisionrequest");
        const TId middle = first + (last - first) / 2;
        auto later = ReadBeside([&] { return read(Sql(" and Id>%d", middle)); });
        lines = read(Sql(" and Id<=%d", middle));
        auto more = later.get();
        lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    const IdPositions asked(commisionIds);
    std::map<TId, TQuantity> byItem;
    for (const auto& [commisionId, itemId, left] : lines) {
        if (asked.Of(commisionId) >= 0)
            byItem[itemId] += left;
    }
    return byItem;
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
