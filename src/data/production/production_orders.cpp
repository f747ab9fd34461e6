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

// A card line of labour and whether it has been done exactly as its norm says.
struct LabourLineState {
    TId CommisionId = 0;
    bool Done = false;
};

// The labour lines whose ids lie from `first` to `last`, of the orders from `firstOrder` to `lastOrder`, each with
// whether its executions' executed lines add up to its count; a line with no executed line of its own is not done. The
// lines, their executions and the executed lines are read apart, each over the stretch of its ids, and met here: asked
// row by row, or grouped by the server, they took seconds on a year of orders.
std::vector<LabourLineState> LabourLineStates(TId first, TId last, TId firstOrder, TId lastOrder)
{
    struct CardLine {
        TId Id = 0;
        TId CommisionId = 0;
        TQuantity Count = 0;
    };
    auto lines = SelectAllBinary<CardLine>(
        "select Id,CommisionId,Count from commisionrequest where Id between %d and %d and Pmr in (%s) and "
        "CommisionId between %d and %d",
        first, last, LabourPmrs, firstOrder, lastOrder);
    if (lines.empty())
        return {};
    std::ranges::sort(lines, {}, &CardLine::Id);
    const TDatabaseIdArray lineIds = DistinctIds(lines, &CardLine::Id);
    const IdPositions linePlaces(lineIds);
    std::vector<SqlRow<TId, TId>> executions;
    for (const auto& [lineId, flowId] : SelectAllBinary<TId, TId>("select RequestId,FlowId from operationout where %s",
                                                                  AmongIds("RequestId", lineIds))) {
        if (linePlaces.Of(lineId) >= 0)
            executions.emplace_back(lineId, flowId);
    }
    const TDatabaseIdArray flowIds = DistinctIds(executions, [](const auto& row) { return std::get<1>(row); });
    std::vector<TQuantity> executed(flowIds.size());
    std::vector<bool> found(flowIds.size());
    const IdPositions flowPlaces(flowIds);
    if (!flowIds.empty()) {
        for (const auto& [flowId, count] :
             SelectAllBinary<TId, TQuantity>("select Id,ActualCount from flow where %s", AmongIds("Id", flowIds))) {
            if (const qsizetype place = flowPlaces.Of(flowId); place >= 0) {
                executed[place] = count;
                found[place] = true;
            }
        }
    }
    std::vector<TQuantity> done(lineIds.size());
    std::vector<bool> doneAtAll(lineIds.size());
    for (const auto& [lineId, flowId] : executions) {
        const qsizetype flow = flowPlaces.Of(flowId);
        if (!found[flow])
            continue;
        const qsizetype line = linePlaces.Of(lineId);
        done[line] += executed[flow];
        doneAtAll[line] = true;
    }
    std::vector<LabourLineState> states;
    states.reserve(lines.size());
    for (const CardLine& line : lines) {
        const qsizetype place = linePlaces.Of(line.Id);
        states.push_back({line.CommisionId, doneAtAll[place] && done[place] == line.Count});
    }
    return states;
}

// So many orders or more have their lines summed in two halves at once.
constexpr std::size_t HalvedReads = 10'000;
// So many card lines or more have their states read in parts at once.
constexpr TId PartedLines = 20'000;
constexpr int LineParts = 4;
constexpr int LineReaders = 4;

// Of the orders whose ids lie from `firstOrder` to `lastOrder`, those whose card has labour and each such line has been
// done exactly as its norm says. The card lines are read over the stretch of the table's ids, in parts at once if
// there are many, each part with its lines' executions and executed lines: the server walks the table's key once,
// where a stretch of the orders would have it walk the whole table for each part.
std::unordered_set<TId> ExecutedOrders(TId firstOrder, TId lastOrder)
{
    const OneMoment moment;
    if (firstOrder <= 0)
        return {};
    const auto [first, last] = SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from commisionrequest")
                                   .value_or(std::tuple<TId, TId>{});
    const int parts = last - first < PartedLines ? 1 : LineParts;
    std::unordered_set<TId> executedOrders;
    std::unordered_set<TId> unfinished;
    for (const auto& part : ReadStretchInParts(first, last, parts, LineReaders, [&](TId from, TId to) {
             return LabourLineStates(from, to, firstOrder, lastOrder);
         })) {
        for (const LabourLineState& line : part)
            (line.Done ? executedOrders : unfinished).insert(line.CommisionId);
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
    const OneMoment moment;
    const qint64 base = CommisionNumberBase(filter.Year);
    const Sql numbers("M.Number between %d and %d", base - (filter.WithPrevious ? CommisionNumbersPerYear : 0),
                      base + CommisionNumbersPerYear - 1);
    // The states of the labour lines of every order of the years are worked out beside the list, which then takes
    // those of its orders in progress.
    const auto [firstOrder, lastOrder] =
        SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from commision M where %s", numbers)
            .value_or(std::tuple<TId, TId>{});
    auto listBeside = ReadBeside([&] {
        return SelectAll<TCommisionItem>(
            "select %s,G.Code,P.Code,%s from %s left join agent G on G.Id=M.AgentId left join part P on P.Id=M.PartId "
            "%s order by M.Id",
            InfoColumns(), StatusColumn(), InfoTables(),
            Where({numbers, StateCondition(filter.Active, filter.Closed)}));
    });
    const std::unordered_set<TId> executed = ExecutedOrders(firstOrder, lastOrder);
    std::vector<TCommisionItem> orders = listBeside.get();
    for (TCommisionItem& order : orders) {
        order.AgentCode = ShownAgentCode(order.AgentCode);
        if (order.Status == TCommisionStatus::InProgress && executed.contains(order.Order.Id))
            order.Status = TCommisionStatus::Executed;
    }
    return orders;
}

std::map<TId, TQuantity> SumOrderRequirements(TDatabaseIdArray commisionIds)
{
    const OneMoment moment;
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
        for (auto& half : ReadStretchInParts(
                 first, last, 2, 2, [&](TId from, TId to) { return read(Sql(" and Id between %d and %d", from, to)); }))
            std::ranges::move(half, std::back_inserter(lines));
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
