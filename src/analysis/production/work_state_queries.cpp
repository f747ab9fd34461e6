#include "analysis/production/work_state_queries.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <unordered_map>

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

} // namespace

TWorkFlowList LoadWorkState(const WorkStateFilter& filter)
{
    // The operations that the mask lets through, the orders shown and their card lines are read apart, each once, so
    // that the planned lines are read by the order's key alone and summed here rather than grouped by the server.
    std::unordered_map<TId, WorkStateItem> items;
    for (WorkStateItem& item : SelectAll<WorkStateItem>(
             "select D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,ifnull(U.Code,''),ifnull(U.Time,0) from %s where %s and "
             "%s",
             ItemTables(), ItemKindCondition(TIndexKinds{TIndexKind::Operation}), ItemMaskCondition(filter.Mask))) {
        item.A = BuildIndexCode(item.A, item.B, item.C, item.D).trimmed();
        items.emplace(item.Id, std::move(item));
    }
    std::unordered_map<TId, QString> orders;
    for (const WorkStateOrder& order :
         SelectAll<WorkStateOrder>("select S.Id,M.Code,S.Number,S.Code from commision S join commcode M"
                                   " on M.Id=S.CommCodeId where %s",
                                   OrderCondition(filter)))
        orders.emplace(order.Id, FormatCommisionNumber(order.Symbol, order.Number, order.Code));
    if (items.empty() || orders.empty())
        return {};

    std::vector<WorkStateLine> lines = SelectAll<WorkStateLine>(
        "select T.CommisionId,T.RequestId,F.VocabularyId,F.DisposedCount,F.ActualCount,R.DefaultTime from commision S"
        " straight_join commisioncontent T on T.CommisionId=S.Id join flow F on F.Id=T.FlowId"
        " join operationflow R on R.FlowId=F.Id join document Q on Q.Id=F.DocumentId where %s",
        OrderCondition(filter));
    std::erase_if(lines, [&](const WorkStateLine& line) {
        return !items.contains(line.VocabularyId) || !orders.contains(line.CommisionId);
    });
    // The card lines of one order by its key; those of many in one pass over the table, quicker than by key.
    std::unordered_map<TId, WorkStateRequest> requests;
    for (const WorkStateRequest& request :
         SelectAll<WorkStateRequest>("select Id,CommisionId,Count,NoMul=1,Weight,Ext from commisionrequest where %s",
                                     filter.CommisionId > 0 ? Sql("CommisionId=%d", filter.CommisionId) : Sql("true")))
        if (orders.contains(request.CommisionId))
            requests.emplace(request.Id, request);
    const auto key = [](const WorkStateLine& line) {
        return std::tuple(line.CommisionId, line.RequestId, line.VocabularyId);
    };
    std::ranges::sort(lines, {}, key);

    TWorkFlowList records;
    // A card line's norm and stage go to the first operation counted against it.
    TId lastRequest = 0, lastOrder = 0;
    for (auto line = lines.begin(); line != lines.end();) {
        WorkStateLine sum = *line;
        for (++line; line != lines.end() && key(*line) == key(sum); ++line) {
            sum.InProgress += line->InProgress;
            sum.Planned += line->Planned;
            sum.DefaultTime = std::max(sum.DefaultTime, line->DefaultTime);
        }
        const auto found = requests.find(sum.RequestId);
        const WorkStateRequest* request =
            found != requests.end() && found->second.CommisionId == sum.CommisionId ? &found->second : nullptr;
        const bool first = request && (sum.CommisionId != lastOrder || sum.RequestId != lastRequest);
        if (request) {
            lastOrder = sum.CommisionId;
            lastRequest = sum.RequestId;
        }
        const WorkStateItem& item = items.at(sum.VocabularyId);
        const QString stage = first ? QString::number(request->Weight) + NumberToLetterSuffix(request->Ext) : QString();
        records.push_back({
            .CommisionId = sum.CommisionId,
            .RequestId = sum.RequestId,
            .VocabularyId = sum.VocabularyId,
            .OrderText = orders.at(sum.CommisionId),
            .Code = item.A,
            .Name = item.Name,
            .UnitCode = item.UnitCode,
            .Stage = stage,
            .StageKey = StageSortText(stage),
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
