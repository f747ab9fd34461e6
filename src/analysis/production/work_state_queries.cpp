#include "analysis/production/work_state_queries.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

QString TWorkFlowRecord::SetUpKind() const
{
    if (!NoMul)
        return {};
    return UnitTimed ? "TPZ" : "OPZ";
}

namespace {

// One planned labour line of an order; the lines are summed per order, card line and item here.
struct WorkStateLine {
    TId CommisionId = 0;
    TId RequestId = 0;
    TId VocabularyId = 0;
    TQuantity InProgress = 0;
    TQuantity Planned = 0;
    TSeconds DefaultTime = 0;
};

// The lines are summed per order, card line and item, in that order.
constexpr auto LineKey = [](const WorkStateLine& line) {
    return std::tuple(line.CommisionId, line.RequestId, line.VocabularyId);
};

// A card line of an order shown.
struct WorkStateRequest {
    TId Id = 0;
    TId CommisionId = 0;
    TQuantity NormCount = 0;
    bool NoMul = false;
    qint64 Weight = 0;
    qint64 Ext = 0;
};

struct WorkStateItem {
    TId Id = 0;
    QString A, B, C, D, Name, UnitCode; // A becomes the whole code once read
    TSeconds UnitTime = 0;
};

struct WorkStateOrder {
    TId Id = 0;
    QString Symbol;
    qint64 Number = 0;
    QString Code;
};

Sql OrderCondition(const WorkStateFilter& filter)
{
    if (filter.CommisionId > 0)
        return Sql("S.Id=%d", filter.CommisionId);
    if (filter.Open != filter.Closed)
        return filter.Open ? Sql("S.CloseDate=0") : Sql("S.CloseDate<>0");
    return Sql("true");
}

// What links a line to an order and a card line.
struct WorkStateContent {
    TId FlowId = 0;
    TId CommisionId = 0;
    TId RequestId = 0;
};

struct WorkStateFlow {
    TId Id = 0;
    TId VocabularyId = 0;
    TQuantity InProgress = 0;
    TQuantity Planned = 0;
    TId DocumentId = 0;
};

struct WorkStateOperation {
    TId FlowId = 0;
    TSeconds DefaultTime = 0;
};

// Few enough ranges for the server to plan a statement quickly.
constexpr std::size_t RangesPerStatement = 40;

// Ascending ids as runs of consecutive ones. The lines of a document, and the card lines of an order, were written one
// after another, so that a run is mostly a document's or an order's, which the server reads in one pass over its key.
std::vector<std::pair<TId, TId>> IdRuns(const std::vector<TId>& ids)
{
    std::vector<std::pair<TId, TId>> runs;
    for (const TId id : ids) {
        if (!runs.empty() && runs.back().second + 1 == id)
            runs.back().second = id;
        else
            runs.emplace_back(id, id);
    }
    return runs;
}

// The rows of the table whose key lies in the runs, in key order.
template <class Row>
std::vector<Row> SelectInRuns(const char* select, const char* key, const std::vector<TId>& ids)
{
    const std::vector<std::pair<TId, TId>> runs = IdRuns(ids);
    std::vector<Row> rows;
    for (std::size_t first = 0; first < runs.size(); first += RangesPerStatement) {
        std::vector<Sql> ranges;
        for (std::size_t run = first; run < std::min(runs.size(), first + RangesPerStatement); ++run)
            ranges.push_back(Sql("%s between %d and %d", Sql::Trusted(key), runs[run].first, runs[run].second));
        std::vector<Row> chunk = SelectAllBinary<Row>("%s where %s order by %s", Sql::Trusted(select),
                                                      Sql::Join(ranges, " or "), Sql::Trusted(key));
        rows.insert(rows.end(), chunk.begin(), chunk.end());
    }
    return rows;
}

// The planned labour lines of the orders shown among the contents that the condition picks, and the card lines that
// those contents name, in id order. Each table is read by its own key, since a join costs the server more per line
// than the client's merge.
struct PlannedPart {
    std::vector<WorkStateLine> Lines;
    std::vector<WorkStateRequest> Requests;
};

PlannedPart LoadPlannedPart(const Sql& contentCondition, const std::unordered_map<TId, QString>& orders)
{
    std::vector<WorkStateContent> contents = SelectAllBinary<WorkStateContent>(
        "select FlowId,CommisionId,RequestId from commisioncontent where %s order by FlowId", contentCondition);
    std::erase_if(contents, [&](const WorkStateContent& content) { return !orders.contains(content.CommisionId); });
    // Only the contents that are operations are lines of the list: the others' lines and card lines are not read.
    const std::vector<WorkStateOperation> operations = SelectInRuns<WorkStateOperation>(
        "select FlowId,DefaultTime from operationflow", "FlowId", DistinctIds(contents, &WorkStateContent::FlowId));
    auto operation = operations.begin();
    std::erase_if(contents, [&](const WorkStateContent& content) {
        while (operation != operations.end() && operation->FlowId < content.FlowId)
            ++operation;
        return operation == operations.end() || operation->FlowId != content.FlowId;
    });
    const std::vector<WorkStateFlow> flows =
        SelectInRuns<WorkStateFlow>("select Id,VocabularyId,DisposedCount,ActualCount,DocumentId from flow", "Id",
                                    DistinctIds(contents, &WorkStateContent::FlowId));
    PlannedPart part{.Requests = SelectInRuns<WorkStateRequest>(
                         "select Id,CommisionId,Count,NoMul=1,Weight,Ext from commisionrequest", "Id",
                         DistinctIds(contents, &WorkStateContent::RequestId))};

    const std::vector<TId> documentIds = DistinctIds(flows, &WorkStateFlow::DocumentId);
    std::unordered_set<TId> documents;
    for (std::size_t first = 0; first < documentIds.size(); first += 5'000) {
        const TDatabaseIdArray chunk(documentIds.begin() + static_cast<std::ptrdiff_t>(first),
                                     documentIds.begin() +
                                         static_cast<std::ptrdiff_t>(std::min(documentIds.size(), first + 5'000)));
        for (const TId id : SelectAll<TId>("select Id from document where Id in (%s)", chunk))
            documents.insert(id);
    }

    // All three are in line order, so one pass pairs them.
    part.Lines.reserve(operations.size());
    auto flow = flows.begin();
    auto content = contents.begin();
    for (const WorkStateOperation& operation : operations) {
        while (flow != flows.end() && flow->Id < operation.FlowId)
            ++flow;
        while (content != contents.end() && content->FlowId < operation.FlowId)
            ++content;
        if (flow == flows.end() || content == contents.end())
            break;
        if (flow->Id != operation.FlowId || content->FlowId != operation.FlowId ||
            !documents.contains(flow->DocumentId))
            continue;
        part.Lines.push_back({.CommisionId = content->CommisionId,
                              .RequestId = content->RequestId,
                              .VocabularyId = flow->VocabularyId,
                              .InProgress = flow->InProgress,
                              .Planned = flow->Planned,
                              .DefaultTime = operation.DefaultTime});
    }
    // Sorted here, on the part's own thread, the parts mostly follow one another in order.
    if (!std::ranges::is_sorted(part.Lines, {}, LineKey))
        std::ranges::sort(part.Lines, {}, LineKey);
    return part;
}

// The contents of all orders are read in stretches of the operations' lines, several at once: the lines of a stretch
// cost the server reads of four tables. The stretches outnumber the connections, for the orders of later years have
// more lines.
constexpr int PlannedStretches = 24;
constexpr int PlannedReaders = 6;

// The planned labour lines of the orders shown, and the card lines that they name, in id order.
std::vector<WorkStateLine> LoadPlannedLines(TId commisionId, const std::unordered_map<TId, QString>& orders,
                                            std::vector<WorkStateRequest>& requests)
{
    const OneMoment moment;
    std::vector<PlannedPart> parts;
    if (commisionId > 0) {
        parts.push_back(LoadPlannedPart(Sql("CommisionId=%d", commisionId), orders));
    } else {
        // Only the contents of operations are lines, and their lines lie within the stretch of the operations'.
        const auto [first, last] =
            SelectOne<TId, TId>("select ifnull(min(FlowId),0),ifnull(max(FlowId),0) from operationflow")
                .value_or(std::tuple<TId, TId>{});
        parts = ReadStretchInParts(first, last, PlannedStretches, PlannedReaders, [&](TId from, TId to) {
            return LoadPlannedPart(Sql("FlowId between %d and %d", from, to), orders);
        });
    }
    std::vector<WorkStateLine> lines;
    for (PlannedPart& part : parts) {
        lines.insert(lines.end(), part.Lines.begin(), part.Lines.end());
        requests.insert(requests.end(), part.Requests.begin(), part.Requests.end());
    }
    // A card line whose contents lie in two stretches is read in both.
    if (parts.size() > 1) {
        if (!std::ranges::is_sorted(requests, {}, &WorkStateRequest::Id))
            std::ranges::sort(requests, {}, &WorkStateRequest::Id);
        requests.erase(std::ranges::unique(requests, {}, &WorkStateRequest::Id).begin(), requests.end());
    }
    return lines;
}

} // namespace

TWorkFlowList LoadWorkState(const WorkStateFilter& filter)
{
    const OneMoment moment;
    // The operations that the mask lets through, the orders shown and their card lines are read apart, each once, so
    // that the planned lines are read by key ranges alone and put together here rather than joined by the server.
    auto itemsBeside = ReadBeside([&filter] {
        std::unordered_map<TId, WorkStateItem> items;
        for (WorkStateItem& item : SelectAll<WorkStateItem>(
                 "select D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,ifnull(U.Code,''),ifnull(U.Time,0) from %s where %s "
                 "and %s",
                 ItemTables(), ItemKindCondition(TIndexKinds{TIndexKind::Operation}), ItemMaskCondition(filter.Mask))) {
            item.A = BuildIndexCode(item.A, item.B, item.C, item.D).trimmed();
            items.emplace(item.Id, std::move(item));
        }
        return items;
    });
    std::unordered_map<TId, QString> orders;
    for (const WorkStateOrder& order :
         SelectAll<WorkStateOrder>("select S.Id,M.Code,S.Number,S.Code from commision S join commcode M"
                                   " on M.Id=S.CommCodeId where %s",
                                   OrderCondition(filter)))
        orders.emplace(order.Id, FormatCommisionNumber(order.Symbol, order.Number, order.Code));
    const std::unordered_map<TId, WorkStateItem> items = itemsBeside.get();
    if (items.empty() || orders.empty())
        return {};

    std::vector<WorkStateRequest> requests;
    std::vector<WorkStateLine> lines = LoadPlannedLines(filter.CommisionId, orders, requests);
    std::erase_if(lines, [&](const WorkStateLine& line) { return !items.contains(line.VocabularyId); });
    if (!std::ranges::is_sorted(lines, {}, LineKey))
        std::ranges::sort(lines, {}, LineKey);

    TWorkFlowList records;
    records.reserve(lines.size());
    // The stages repeat from order to order: each text and its sort key are made once and shared.
    std::map<std::pair<qint64, qint64>, std::pair<QString, QString>> stages;
    const std::pair<QString, QString> noStage{QString(), StageSortText(QString())};
    const auto stageOf = [&](const WorkStateRequest& request) -> const std::pair<QString, QString>& {
        auto [known, added] = stages.try_emplace({request.Weight, request.Ext});
        if (added) {
            known->second.first = QString::number(request.Weight) + NumberToLetterSuffix(request.Ext);
            known->second.second = StageSortText(known->second.first);
        }
        return known->second;
    };
    // An order's card lines were written one after another, so the next one asked for mostly stands a few on from the
    // last found, among those of materials; else it is searched for.
    auto next = requests.cbegin();
    const auto requestOf = [&](TId id) {
        constexpr int Steps = 8;
        auto found = next;
        for (int step = 0; step < Steps && found != requests.cend() && found->Id < id; ++step)
            ++found;
        if (found == requests.cend() || found->Id < id || (found != requests.cbegin() && (found - 1)->Id >= id))
            found = std::ranges::lower_bound(requests, id, {}, &WorkStateRequest::Id);
        next = found;
        return found;
    };
    // An order's lines stand together, so its text is looked up once for them.
    const QString* orderText = nullptr;
    TId orderOfText = 0;
    // A card line's norm and stage go to the first operation counted against it.
    TId lastRequest = 0, lastOrder = 0;
    for (auto line = lines.begin(); line != lines.end();) {
        WorkStateLine sum = *line;
        for (++line; line != lines.end() && LineKey(*line) == LineKey(sum); ++line) {
            sum.InProgress += line->InProgress;
            sum.Planned += line->Planned;
            sum.DefaultTime = std::max(sum.DefaultTime, line->DefaultTime);
        }
        const auto found = requestOf(sum.RequestId);
        const WorkStateRequest* request =
            found != requests.end() && found->Id == sum.RequestId && found->CommisionId == sum.CommisionId ? &*found
                                                                                                           : nullptr;
        const bool first = request && (sum.CommisionId != lastOrder || sum.RequestId != lastRequest);
        if (request) {
            lastOrder = sum.CommisionId;
            lastRequest = sum.RequestId;
        }
        if (!orderText || orderOfText != sum.CommisionId) {
            orderText = &orders.at(sum.CommisionId);
            orderOfText = sum.CommisionId;
        }
        const WorkStateItem& item = items.at(sum.VocabularyId);
        const auto& [stage, stageKey] = first ? stageOf(*request) : noStage;
        records.push_back({
            .CommisionId = sum.CommisionId,
            .RequestId = sum.RequestId,
            .VocabularyId = sum.VocabularyId,
            .OrderText = *orderText,
            .Code = item.A,
            .Name = item.Name,
            .UnitCode = item.UnitCode,
            .Stage = stage,
            .StageKey = stageKey,
            .NormCount = first ? request->NormCount : 0,
            .Planned = sum.Planned,
            .InProgress = sum.InProgress,
            .DefaultTime = sum.DefaultTime,
            .NoMul = first && request->NoMul,
            .UnitTimed = item.UnitTime > 0,
        });
    }
    return records;
}

QString StageSortText(const QString& stage)
{
    qsizetype dot = stage.indexOf('.');
    if (dot < 0)
        dot = stage.size();
    return QString(std::max<qsizetype>(0, 12 - dot), ' ') + stage;
}

int CompareStageText(const QString& left, const QString& right)
{
    return QString::localeAwareCompare(StageSortText(left), StageSortText(right));
}

QString WorkStateMessageText(const WorkStateFilter& filter)
{
    return QString("%1|%2|%3|%4")
        .arg(filter.Mask)
        .arg(filter.CommisionId)
        .arg(int(filter.Open))
        .arg(int(filter.Closed));
}

std::optional<WorkStateFilter> ParseWorkStateMessage(const QString& text)
{
    const QStringList fields = text.split('|');
    if (fields.size() != 4)
        return std::nullopt;
    bool numbers[3] = {};
    WorkStateFilter filter{.Mask = fields[0],
                           .CommisionId = fields[1].toLongLong(&numbers[0]),
                           .Open = fields[2].toInt(&numbers[1]) != 0,
                           .Closed = fields[3].toInt(&numbers[2]) != 0};
    if (!numbers[0] || !numbers[1] || !numbers[2])
        return std::nullopt;
    return filter;
}
