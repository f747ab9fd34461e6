#include "analysis/quality/executed_operation_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <QHash>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// The figures of a work record; the names it refers to are read once for all the records.
struct OperationRow {
    TId FlowId = 0;
    TId EmployerId = 0;
    TSeconds TimeStart = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    TId VocabularyId = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    TDay DocDate = 0;
    TQuantity Executed = 0;
    TQuantity Defective = 0;
    TQuantity ShiftCount = 0;
    TQuantity PlannedCount = 0;
    bool ShiftWork = false;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    bool NoMul = false;
    TMoney WorkPrice = 0;
    TMoney Price = 0;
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

// The tables in the order in which they are joined: the work records of the period through their documents, and those
// with a code, which are few, through the code.
Sql Tables(const ExecutedOperationFilter& filter)
{
    const Sql lineAndDocument(" join flow F on F.Id=P.FlowId join document Q on Q.Id=F.DocumentId");
    Sql tables;
    switch (filter.Reason) {
    case OperationReason::ExtraOperation:
        tables = Sql("oprrepeat RP join operationout P on P.OprRepeatId=RP.Id") + lineAndDocument;
        break;
    case OperationReason::Defect:
        tables = Sql("defect DF join operationout P on P.DefectId=DF.Id") + lineAndDocument;
        break;
    case OperationReason::Any:
        tables = Sql("document Q join flow F on F.DocumentId=Q.Id join operationout P on P.FlowId=F.Id");
        break;
    }
    if (filter.EmployerTime)
        tables += Sql(" join operationflow R on R.FlowId=F.ReferenceId join flow V on V.Id=F.ReferenceId");
    if (!filter.OperationMask.isEmpty())
        tables += JoinItemLevels("F.VocabularyId");
    if (!filter.ProductMask.isEmpty())
        tables += Sql(" join commision M on M.Id=P.CommisionId") + JoinItemLevels("M.VocabularyId", "M");
    return tables;
}

std::vector<Sql> Conditions(const ExecutedOperationFilter& filter)
{
    // Only executions: a planned line may hold a work record too.
    std::vector<Sql> conditions{Sql("Q.DocType=%d and F.DisposedCount>0", TDocType::RPN)};
    if (filter.From > 0)
        conditions.push_back(Sql("Q.DocDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.DocDate<=%d", filter.To));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("P.EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("P.EngineId=%d", filter.EngineId));
    if (filter.Reason == OperationReason::Defect && filter.Repairable != filter.NotRepairable)
        conditions.push_back(filter.Repairable ? Sql("DF.Flag=1") : Sql("DF.Flag<>1"));
    if (!filter.OperationMask.isEmpty())
        conditions.push_back(ItemMaskCondition(filter.OperationMask));
    if (!filter.ProductMask.isEmpty())
        conditions.push_back(ItemMaskCondition(filter.ProductMask, "M"));
    return conditions;
}

template <class Row, class Id>
std::vector<TId> IdsOf(const std::vector<Row>& rows, Id Row::*id)
{
    std::set<TId> ids;
    for (const Row& row : rows) {
        if (row.*id > 0)
            ids.insert(row.*id);
    }
    return {ids.begin(), ids.end()};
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

// The work records are read alone, and the few names they refer to in one statement for each kind: joining every name
// to every record would multiply the server's work by the number of records.
std::vector<ExecutedOperation> LoadExecutedOperations(const ExecutedOperationFilter& filter)
{
    const Sql plannedColumns = filter.EmployerTime ? Sql("R.EmployerCount,V.Count") : Sql("0,0");
    std::vector<OperationRow> rows = SelectAll<OperationRow>(
        Sql("select straight_join F.Id,P.EmployerId,P.TimeStart,P.EngineId,P.CommisionId,F.VocabularyId,P.OprRepeatId,"
            "P.DefectId,Q.DocDate,F.DisposedCount,P.DefectCount,%s,P.Pmr=3 and P.Shift>0,P.Time,P.EmployerTime,"
            "P.OprNominator,P.OprDenominator,P.NoMul=1,P.WorkPrice,F.Price from %s",
            plannedColumns, Tables(filter)) +
        Where(Conditions(filter)));
    // Sorted here into the order of the lines and their records: the server would sort every column of every record.
    std::ranges::sort(rows, {},
                      [](const OperationRow& row) { return std::tuple(row.FlowId, row.EmployerId, row.TimeStart); });
    const QHash<TId, QString> employers = EmployerNames(IdsOf(rows, &OperationRow::EmployerId));
    const QHash<TId, QString> engines = EngineNames(IdsOf(rows, &OperationRow::EngineId));
    const QHash<TId, OrderName> orders = OrderNames(IdsOf(rows, &OperationRow::CommisionId));
    std::vector<TId> itemIds = IdsOf(rows, &OperationRow::VocabularyId);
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
        // A record whose employee, order, product or operation with its unit is gone is left out.
        const auto employer = employers.constFind(row.EmployerId);
        const auto order = orders.constFind(row.CommisionId);
        const auto operation = items.constFind(row.VocabularyId);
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
            .DocDate = row.DocDate,
            .UnitTime = operation->UnitTime,
            .Executed = row.Executed,
            .Defective = row.Defective,
            .ShiftCount = row.ShiftCount,
            .PlannedCount = row.PlannedCount,
            .ShiftWork = row.ShiftWork,
            .Time = row.Time,
            .EmployerTime = row.EmployerTime,
            .OprNominator = row.OprNominator,
            .OprDenominator = row.OprDenominator,
            .NoMul = row.NoMul,
            .WorkPrice = row.WorkPrice,
            .Price = row.Price,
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
