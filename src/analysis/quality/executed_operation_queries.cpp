#include "analysis/quality/executed_operation_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

// A line of a labour execution in the period, read through the index that holds all these columns.
struct ExecutionLine {
    TId Id = 0;
    TId ReferenceId = 0; // the planned line
    TId VocabularyId = 0;
    TQuantity Executed = 0;
    TMoney Price = 0;
    TDay DocDate = 0;
};

// The figures of a work record; its line and the names it refers to are read once for all the records.
struct OperationRow {
    TId FlowId = 0;
    TId EmployerId = 0;
    TSeconds TimeStart = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    TQuantity Defective = 0;
    bool ShiftWork = false;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    bool NoMul = false;
    TMoney WorkPrice = 0;
};

struct PlannedLine {
    TId Id = 0;
    TQuantity ShiftCount = 0;
    TQuantity Count = 0;
    bool HasCount = false; // its line is read
};

struct OrderName {
    QString Text;
    TId ProductId = 0;
};

struct ItemName {
    QString Name;
    TSeconds UnitTime = 0;
    QString UnitCode;
    bool HasUnit = false;
};

struct CodeAndName {
    QString Code;
    QString Name;
};

// The work records with the code that the filter asks for, or all; those with a code are few, and found through it.
Sql RecordTables(const ExecutedOperationFilter& filter)
{
    switch (filter.Reason) {
    case OperationReason::ExtraOperation:
        return Sql("oprrepeat RP straight_join operationout P on P.OprRepeatId=RP.Id");
    case OperationReason::Defect:
        return Sql("defect DF straight_join operationout P on P.DefectId=DF.Id");
    case OperationReason::Any:
        break;
    }
    return Sql("operationout P");
}

std::vector<Sql> RecordConditions(const ExecutedOperationFilter& filter)
{
    std::vector<Sql> conditions;
    if (filter.Reason == OperationReason::Defect && filter.Repairable != filter.NotRepairable)
        conditions.push_back(filter.Repairable ? Sql("DF.Flag=1") : Sql("DF.Flag<>1"));
    return conditions;
}

// Only executions: a planned line may hold a work record too. All the period's lines are read through the index that
// holds these columns; where only records with a code are asked for, only their lines.
std::vector<ExecutionLine> LoadExecutionLines(const ExecutedOperationFilter& filter)
{
    std::vector<Sql> conditions{Sql("Q.DocType=%d and F.DisposedCount>0", TDocType::RPN)};
    if (filter.From > 0)
        conditions.push_back(Sql("Q.DocDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.DocDate<=%d", filter.To));
    const bool coded = filter.Reason != OperationReason::Any;
    Sql tables = coded
                     ? RecordTables(filter) + Sql(" join flow F on F.Id=P.FlowId join document Q on Q.Id=F.DocumentId")
                     : Sql("document Q straight_join flow F on F.DocumentId=Q.Id");
    if (coded)
        std::ranges::move(RecordConditions(filter), std::back_inserter(conditions));
    if (!filter.OperationMask.isEmpty()) {
        tables += JoinItemLevels("F.VocabularyId");
        conditions.push_back(ItemMaskCondition(filter.OperationMask));
    }
    return SelectAll<ExecutionLine>(
        Sql("select %s straight_join F.Id,F.ReferenceId,F.VocabularyId,F.DisposedCount,F.Price,Q.DocDate from %s",
            coded ? Sql("distinct") : Sql(""), tables) +
        Where(conditions));
}

// The work records of the lines between the first and the last: their key begins with the line, so the server reads
// them in one stretch.
std::vector<OperationRow> LoadOperationRows(const ExecutedOperationFilter& filter, TId firstLine, TId lastLine)
{
    std::vector<Sql> conditions = RecordConditions(filter);
    conditions.push_back(Sql("P.FlowId between %d and %d", firstLine, lastLine));
    Sql tables = RecordTables(filter);
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("P.EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("P.EngineId=%d", filter.EngineId));
    if (!filter.ProductMask.isEmpty()) {
        tables += Sql(" join commision M on M.Id=P.CommisionId") + JoinItemLevels("M.VocabularyId", "M");
        conditions.push_back(ItemMaskCondition(filter.ProductMask, "M"));
    }
    return SelectAll<OperationRow>(
        Sql("select P.FlowId,P.EmployerId,P.TimeStart,P.EngineId,P.CommisionId,P.OprRepeatId,P.DefectId,"
            "P.DefectCount,P.Pmr=3 and P.Shift>0,P.Time,P.EmployerTime,P.OprNominator,P.OprDenominator,P.NoMul=1,"
            "P.WorkPrice from %s",
            tables) +
        Where(conditions));
}

// The row of a list sorted by `key` whose key is `id`, or none.
template <class Row>
const Row* FindSorted(const std::vector<Row>& rows, TId id, TId Row::*key)
{
    const auto found = std::ranges::lower_bound(rows, id, {}, key);
    return found != rows.end() && (*found).*key == id ? &*found : nullptr;
}

// The planned lines that the lines refer to, each with its employee's share and its quantity, sorted by their id. Where
// they lie close together, both tables are read in one stretch of their keys and matched here, for a look-up of each
// planned line costs the server several times more than reading past the lines between; a few scattered ones are
// looked up.
std::vector<PlannedLine> LoadPlannedLines(const std::vector<ExecutionLine>& lines)
{
    std::vector<TId> referred;
    referred.reserve(lines.size());
    for (const ExecutionLine& line : lines)
        referred.push_back(line.ReferenceId);
    std::ranges::sort(referred);
    referred.erase(std::ranges::unique(referred).begin(), referred.end());
    std::vector<PlannedLine> planned;
    if (qint64(referred.size()) * 8 < referred.back() - referred.front()) {
        for (const auto& [id, shiftCount, count] : SelectAll<TId, TQuantity, TQuantity>(
                 "select R.FlowId,R.EmployerCount,V.Count from operationflow R join flow V on V.Id=R.FlowId"
                 " where R.FlowId in (%s)",
                 referred))
            planned.push_back({.Id = id, .ShiftCount = shiftCount, .Count = count, .HasCount = true});
    } else {
        const Sql range("between %d and %d", referred.front(), referred.back());
        for (const auto& [id, shiftCount] :
             SelectAll<TId, TQuantity>("select FlowId,EmployerCount from operationflow where FlowId %s", range)) {
            if (std::ranges::binary_search(referred, id))
                planned.push_back({.Id = id, .ShiftCount = shiftCount});
        }
        std::ranges::sort(planned, {}, &PlannedLine::Id);
        for (const auto& [id, count] : SelectAll<TId, TQuantity>("select Id,Count from flow where Id %s", range)) {
            const auto line = std::ranges::lower_bound(planned, id, {}, &PlannedLine::Id);
            if (line != planned.end() && line->Id == id)
                *line = {.Id = id, .ShiftCount = line->ShiftCount, .Count = count, .HasCount = true};
        }
        std::erase_if(planned, [](const PlannedLine& line) { return !line.HasCount; });
    }
    std::ranges::sort(planned, {}, &PlannedLine::Id);
    return planned;
}

template <class Row, class Id>
std::vector<TId> IdsOf(const std::vector<Row>& rows, Id Row::*id)
{
    std::vector<TId> ids;
    for (const Row& row : rows) {
        if (row.*id > 0)
            ids.push_back(row.*id);
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

QHash<TId, QString> EmployerNames(const std::vector<TId>& ids)
{
    QHash<TId, QString> names;
    for (const auto& [id, name, firstName] :
         SelectAll<TId, QString, QString>("select Id,Name,FirstName from employer where Id in (%s)", ids))
        names.insert(id, (name.trimmed() + ' ' + firstName.trimmed()).trimmed());
    return names;
}

QHash<TId, QString> EngineNames(const std::vector<TId>& ids)
{
    QHash<TId, QString> names;
    for (const auto& [id, name] : SelectAll<TId, QString>("select Id,Name from engine where Id in (%s)", ids))
        names.insert(id, name.trimmed());
    return names;
}

QHash<TId, OrderName> OrderNames(const std::vector<TId>& ids)
{
    QHash<TId, OrderName> names;
    for (const auto& [id, symbol, number, code, productId] : SelectAll<TId, QString, qint64, QString, TId>(
             "select M.Id,T.Code,M.Number,M.Code,M.VocabularyId from commision M join commcode T on T.Id=M.CommCodeId"
             " where M.Id in (%s)",
             ids))
        names.insert(id, {FormatCommisionNumber(symbol, number, code), productId});
    return names;
}

// Items that stand in the catalogue, with their unit where they have one.
QHash<TId, ItemName> ItemNames(const std::vector<TId>& ids)
{
    QHash<TId, ItemName> names;
    for (const auto& [id, name, unitTime, unitCode, hasUnit] : SelectAll<TId, QString, TSeconds, QString, bool>(
             "select D.Id,D.Name,ifnull(U.Time,0),ifnull(U.Code,''),U.Id is not null from vocabulary4 D"
             " join vocabulary3 C on C.Id=D.Parent join vocabulary2 B on B.Id=C.Parent"
             " join vocabulary1 A on A.Id=B.Parent left join unit U on U.Id=D.UnitId where D.Id in (%s)",
             ids))
        names.insert(id, {name, unitTime, unitCode, hasUnit});
    return names;
}

// The codes of the table's rows in the list.
QHash<TId, CodeAndName> ReasonNames(const Sql& select)
{
    QHash<TId, CodeAndName> names;
    for (const auto& [id, code, name] : SelectAll<TId, QString, QString>(select))
        names.insert(id, {code, name});
    return names;
}

} // namespace

// The lines, their work records and their planned lines are read apart and matched here, and the few names they refer
// to in one statement for each kind: joining every name to every record would multiply the server's work by the
// number of records.
std::vector<ExecutedOperation> LoadExecutedOperations(const ExecutedOperationFilter& filter)
{
    std::vector<ExecutionLine> lines = LoadExecutionLines(filter);
    if (lines.empty())
        return {};
    std::ranges::sort(lines, {}, &ExecutionLine::Id);
    std::vector<OperationRow> rows = LoadOperationRows(filter, lines.front().Id, lines.back().Id);
    // Records of the other lines in the stretch are no executions of the period.
    std::erase_if(
        rows, [&](const OperationRow& row) { return FindSorted(lines, row.FlowId, &ExecutionLine::Id) == nullptr; });
    const std::vector<PlannedLine> planned = filter.EmployerTime ? LoadPlannedLines(lines) : std::vector<PlannedLine>();
    // Sorted here into the order of the lines and their records: the server would sort every column of every record.
    std::ranges::sort(rows, {},
                      [](const OperationRow& row) { return std::tuple(row.FlowId, row.EmployerId, row.TimeStart); });
    const QHash<TId, QString> employers = EmployerNames(IdsOf(rows, &OperationRow::EmployerId));
    const QHash<TId, QString> engines = EngineNames(IdsOf(rows, &OperationRow::EngineId));
    const QHash<TId, OrderName> orders = OrderNames(IdsOf(rows, &OperationRow::CommisionId));
    std::vector<TId> itemIds = IdsOf(lines, &ExecutionLine::VocabularyId);
    for (const OrderName& order : orders)
        itemIds.push_back(order.ProductId);
    const QHash<TId, ItemName> items = ItemNames(itemIds);
    const QHash<TId, CodeAndName> repeats = ReasonNames(
        Sql("select Id,Code,Name from oprrepeat where Id in (%s)", IdsOf(rows, &OperationRow::OprRepeatId)));
    const QHash<TId, CodeAndName> defects =
        ReasonNames(Sql("select Id,Code,Name from defect where Id in (%s)", IdsOf(rows, &OperationRow::DefectId)));

    std::vector<ExecutedOperation> operations;
    operations.reserve(rows.size());
    for (const OperationRow& row : rows) {
        const ExecutionLine& line = *FindSorted(lines, row.FlowId, &ExecutionLine::Id);
        // With the employee's own time, only executions of a planned line are read.
        PlannedLine plan;
        if (filter.EmployerTime) {
            const PlannedLine* found = FindSorted(planned, line.ReferenceId, &PlannedLine::Id);
            if (found == nullptr)
                continue;
            plan = *found;
        }
        // A record whose employee, order, product or operation with its unit is gone is left out.
        const auto employer = employers.constFind(row.EmployerId);
        const auto order = orders.constFind(row.CommisionId);
        const auto operation = items.constFind(line.VocabularyId);
        if (employer == employers.cend() || order == orders.cend() || operation == items.cend() || !operation->HasUnit)
            continue;
        const auto product = items.constFind(order->ProductId);
        if (product == items.cend() || (filter.TimedOnly && operation->UnitTime <= 0))
            continue;
        const CodeAndName repeat = repeats.value(row.OprRepeatId);
        const CodeAndName defect = defects.value(row.DefectId);
        operations.push_back({
            .FlowId = row.FlowId,
            .EmployerId = row.EmployerId,
            .EngineId = engines.contains(row.EngineId) ? row.EngineId : 0,
            .DocDate = line.DocDate,
            .UnitTime = operation->UnitTime,
            .Executed = line.Executed,
            .Defective = row.Defective,
            .ShiftCount = plan.ShiftCount,
            .PlannedCount = plan.Count,
            .ShiftWork = row.ShiftWork,
            .Time = row.Time,
            .EmployerTime = row.EmployerTime,
            .OprNominator = row.OprNominator,
            .OprDenominator = row.OprDenominator,
            .NoMul = row.NoMul,
            .WorkPrice = row.WorkPrice,
            .Price = line.Price,
            .EmployerName = *employer,
            .EngineName = engines.value(row.EngineId),
            .OrderText = order->Text,
            .ProductName = product->Name,
            .OperationName = operation->Name,
            .UnitCode = operation->UnitCode,
            .RepeatCode = repeat.Code,
            .RepeatName = repeat.Name,
            .DefectCode = defect.Code,
            .DefectName = defect.Name,
            .OwnTime = filter.EmployerTime,
        });
    }
    return operations;
}
