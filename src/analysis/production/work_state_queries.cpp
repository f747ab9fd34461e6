#include "analysis/production/work_state_queries.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <set>

QString TWorkFlowRecord::SetUpKind() const
{
    if (!NoMul)
        return {};
    return UnitTimed ? "TPZ" : "OPZ";
}

namespace {

struct WorkStateRow {
    TId CommisionId = 0;
    TId RequestId = 0;
    TId VocabularyId = 0;
    TQuantity InProgress = 0;
    TQuantity Planned = 0;
    QString A, B, C, D, Name, UnitCode;
    QString Symbol;
    qint64 Number = 0;
    QString OrderCode;
    TSeconds DefaultTime = 0;
    TSeconds UnitTime = 0;
    bool HasRequest = false;
    TQuantity NormCount = 0;
    bool NoMul = false;
    qint64 Weight = 0;
    qint64 Ext = 0;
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
    // The card line comes with its planned lines, so only the requirements of the orders shown are read.
    const auto rows = SelectAll<WorkStateRow>(
        "select T.CommisionId,T.RequestId,D.Id,sum(F.DisposedCount),sum(F.ActualCount),A.Code,B.Code,C.Code,D.Code,"
        "D.Name,ifnull(U.Code,''),M.Code,S.Number,S.Code,ifnull(max(R.DefaultTime),0),ifnull(max(U.Time),0),"
        "max(N.Id) is not null,ifnull(max(N.Count),0),ifnull(max(N.NoMul),0)=1,ifnull(max(N.Weight),0),"
        "ifnull(max(N.Ext),0) from commision S join commcode M on M.Id=S.CommCodeId"
        " join commisioncontent T on T.CommisionId=S.Id join flow F on F.Id=T.FlowId"
        " join operationflow R on R.FlowId=F.Id join document Q on Q.Id=F.DocumentId %s"
        " left join commisionrequest N on N.Id=T.RequestId and N.CommisionId=T.CommisionId"
        " where %s and %s and %s group by T.CommisionId,T.RequestId,D.Id order by T.CommisionId,T.RequestId,D.Id",
        JoinItem("F.VocabularyId"), OrderCondition(filter), ItemKindCondition(TIndexKinds{TIndexKind::Operation}),
        ItemMaskCondition(filter.Mask));
    TWorkFlowList records;
    records.reserve(rows.size());
    // A card line's norm and stage go to the first operation counted against it.
    std::set<std::pair<TId, TId>> matched;
    for (const WorkStateRow& row : rows) {
        const bool first = row.HasRequest && matched.insert({row.CommisionId, row.RequestId}).second;
        const QString stage = first ? QString::number(row.Weight) + NumberToLetterSuffix(row.Ext) : QString();
        records.push_back({
            .CommisionId = row.CommisionId,
            .RequestId = row.RequestId,
            .VocabularyId = row.VocabularyId,
            .OrderText = FormatCommisionNumber(row.Symbol, row.Number, row.OrderCode),
            .Code = BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
            .Name = row.Name,
            .UnitCode = row.UnitCode,
            .Stage = stage,
            .StageKey = StageSortText(stage),
            .NormCount = first ? row.NormCount : 0,
            .Planned = row.Planned,
            .InProgress = row.InProgress,
            .DefaultTime = row.DefaultTime,
            .NoMul = first && row.NoMul,
            .UnitTimed = row.UnitTime > 0,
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
