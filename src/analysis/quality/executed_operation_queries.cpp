#include "analysis/quality/executed_operation_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/item_sql.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <future>
#include <numeric>
#include <tuple>

namespace {

// What is read of a line and of its work record: the columns of the sums, then those that a list of operations shows,
// then those of the costs. Each read sends only the columns that its window needs, for over half a million rows every
// value costs the server and the program time; the fields of the columns not sent stay 0.
enum class OperationColumns { Sums, Shown, Costs };

OperationColumns ColumnsFor(const ExecutedOperationFilter& filter)
{
    if (filter.Reason != OperationReason::Any)
        return OperationColumns::Costs;
    return filter.SumsOnly ? OperationColumns::Sums : OperationColumns::Shown;
}

// The records of more lines than this are read in parts, on so many connections at once.
constexpr std::size_t PartedLines = 50'000;
constexpr int RecordParts = 8;
constexpr int RecordReaders = 4;

// A line of a labour execution in the period, read through the index that holds all these columns.
struct ExecutionLine {
    TId Id = 0;
    TId ReferenceId = 0; // the planned line
    TId VocabularyId = 0;
    TQuantity Executed = 0;
    TDay DocDate = 0; // shown
    TMoney Price = 0; // of the costs
};

Sql ExecutionLineColumns(OperationColumns columns)
{
    const Sql sums("F.Id,F.ReferenceId,F.VocabularyId,F.DisposedCount");
    switch (columns) {
    case OperationColumns::Sums:
        return sums;
    case OperationColumns::Shown:
        return sums + Sql(",Q.DocDate");
    case OperationColumns::Costs:
        break;
    }
    return sums + Sql(",Q.DocDate,F.Price");
}

// The figures of a work record; its line and the names it refers to are read once for all the records.
struct OperationRow {
    TId FlowId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    TQuantity Defective = 0;
    bool ShiftWork = false;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    // Shown.
    TSeconds TimeStart = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    bool NoMul = false;
    // Of the costs.
    TMoney WorkPrice = 0;
};

Sql OperationRowColumns(OperationColumns columns)
{
    const Sql sums("P.FlowId,P.EmployerId,P.EngineId,P.CommisionId,P.DefectCount,P.Pmr=3 and P.Shift>0,P.Time,"
                   "P.EmployerTime");
    const Sql shown(",P.TimeStart,P.OprRepeatId,P.DefectId,P.OprNominator,P.OprDenominator,P.NoMul=1");
    switch (columns) {
    case OperationColumns::Sums:
        return sums;
    case OperationColumns::Shown:
        return sums + shown;
    case OperationColumns::Costs:
        break;
    }
    return sums + shown + Sql(",P.WorkPrice");
}

// A planned line of shift work, with the employee's share of it.
struct PlannedLine {
    TId Id = 0;
    TQuantity ShiftCount = 0;
    TQuantity Count = 0;
};

struct OrderName {
    QString Text;
    QString ProductName;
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

// A period of more days than this, of all the work records, is read in parts of its days at once, as many as the
// parts of the records.
constexpr TDay PartedPeriod = 31;

// Only executions: a planned line may hold a work record too. All the period's lines are read through the index that
// holds these columns; where only records with a code are asked for, only their lines.
std::vector<ExecutionLine> LoadExecutionLines(const ExecutedOperationFilter& filter)
{
    const OneMoment moment;
    const bool coded = filter.Reason != OperationReason::Any;
    const auto read = [&](TDay from, TDay to, Sql records = {}) {
        std::vector<Sql> conditions{Sql("Q.DocType=%d and F.DisposedCount>0", TDocType::RPN)};
        if (!records.IsEmpty())
            conditions.push_back(std::move(records));
        if (from > 0)
            conditions.push_back(Sql("Q.DocDate>=%d", from));
        if (to > 0)
            conditions.push_back(Sql("Q.DocDate<=%d", to));
        Sql tables =
            coded ? RecordTables(filter) + Sql(" join flow F on F.Id=P.FlowId join document Q on Q.Id=F.DocumentId")
                  : Sql("document Q straight_join flow F on F.DocumentId=Q.Id");
        if (coded)
            std::ranges::move(RecordConditions(filter), std::back_inserter(conditions));
        if (!filter.OperationMask.isEmpty()) {
            tables += JoinItemLevels("F.VocabularyId");
            conditions.push_back(ItemMaskCondition(filter.OperationMask));
        }
        return SelectAllBinary<ExecutionLine>(Sql("select %s straight_join %s from %s",
                                                  coded ? Sql("distinct") : Sql(""),
                                                  ExecutionLineColumns(ColumnsFor(filter)), tables) +
                                              Where(conditions));
    };
    std::vector<std::vector<ExecutionLine>> parts;
    if (coded) {
        // Each line of a coded record is looked up in its own place, so the records are read in parts of the stretch
        // of their lines at once; a line falls in one part only.
        const auto [first, last] =
            SelectOne<TId, TId>("select ifnull(min(FlowId),0),ifnull(max(FlowId),0) from operationout").value();
        const TId span = last - first + 1;
        parts = ReadInParts(RecordParts, RecordReaders, [&](int part) {
            return read(filter.From, filter.To,
                        Sql("P.FlowId between %d and %d", first + span * part / RecordParts,
                            first + span * (part + 1) / RecordParts - 1));
        });
    } else if (filter.From <= 0 || filter.To - filter.From < PartedPeriod) {
        return read(filter.From, filter.To);
    } else {
        const TDay days = filter.To - filter.From + 1;
        parts = ReadInParts(RecordParts, RecordReaders, [&](int part) {
            return read(filter.From + days * part / RecordParts, filter.From + days * (part + 1) / RecordParts - 1);
        });
    }
    std::vector<ExecutionLine> lines;
    for (const std::vector<ExecutionLine>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The work records of the lines between the first and the last: their key begins with the line, so the server reads
// them in one stretch.
Sql OperationRowsSelect(const ExecutedOperationFilter& filter, TId firstLine, TId lastLine)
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
    return Sql("select %s from %s", OperationRowColumns(ColumnsFor(filter)), tables) + Where(conditions);
}

// What a taken record refers to beside its operation, until the names and codes are read.
struct RecordLinks {
    TId CommisionId = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    TSeconds TimeStart = 0;
    const ExecutionLine* Line = nullptr;
};

// Ids gathered as the records come in; neighbouring records mostly share theirs.
class IdSet {
public:
    void Add(TId id)
    {
        if (id > 0 && id != m_last)
            m_ids.insert(m_last = id);
    }

    // Ascending.
    std::vector<TId> Ids() const
    {
        std::vector<TId> ids(m_ids.cbegin(), m_ids.cend());
        std::ranges::sort(ids);
        return ids;
    }

    void Add(const IdSet& other) { m_ids.unite(other.m_ids); }

private:
    QSet<TId> m_ids;
    TId m_last = 0;
};

// What a part of the lines' work records made, in the order in which the server sent them.
struct RecordsRead {
    std::vector<ExecutedOperation> Operations;
    std::vector<RecordLinks> Links;
    IdSet EmployerIds, EngineIds, OrderIds, RepeatIds, DefectIds;
};

// Into the order of the lines and their records: the server would sort every column of every record. It sends them in
// the order of their key, which is mostly this one already; for sums, the start is not read.
void PutInRecordOrder(std::vector<ExecutedOperation>& operations, std::vector<RecordLinks>& links)
{
    const auto key = [&](std::size_t index) {
        return std::tuple(operations[index].FlowId, operations[index].EmployerId, links[index].TimeStart);
    };
    std::vector<std::size_t> order(operations.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::ranges::is_sorted(order, {}, key))
        return;
    std::ranges::sort(order, {}, key);
    std::vector<ExecutedOperation> sortedOperations;
    std::vector<RecordLinks> sortedLinks;
    sortedOperations.reserve(order.size());
    sortedLinks.reserve(order.size());
    for (const std::size_t index : order) {
        sortedOperations.push_back(std::move(operations[index]));
        sortedLinks.push_back(links[index]);
    }
    operations = std::move(sortedOperations);
    links = std::move(sortedLinks);
}

// The first row of a list sorted by `key` whose key is not below `id`: a few rows on from `last`, where the ids come
// in order, else as the list is searched.
template <class Row, class Key>
typename std::vector<Row>::const_iterator FromLast(const std::vector<Row>& rows,
                                                   typename std::vector<Row>::const_iterator last, TId id, Key key)
{
    constexpr int Steps = 8;
    for (int step = 0; step < Steps && last != rows.cend(); ++step, ++last) {
        if (std::invoke(key, *last) >= id)
            return last > rows.cbegin() && std::invoke(key, *(last - 1)) >= id
                       ? std::ranges::lower_bound(rows, id, {}, key)
                       : last;
    }
    return std::ranges::lower_bound(rows, id, {}, key);
}

// The row of a list sorted by `key` whose key is `id`, or none.
template <class Row>
const Row* FindSorted(const std::vector<Row>& rows, TId id, TId Row::*key)
{
    const auto found = std::ranges::lower_bound(rows, id, {}, key);
    return found != rows.end() && (*found).*key == id ? &*found : nullptr;
}

// The planned operations that the lines refer to, ascending.
std::vector<TId> LoadPlannedOperations(const std::vector<ExecutionLine>& lines)
{
    const std::vector<TId> referred = DistinctIds(lines, &ExecutionLine::ReferenceId);
    // The server sends them in the order of the key, so each is looked for from where the last one stood.
    std::vector<TId> planned;
    auto next = referred.cbegin();
    for (const TId id :
         SelectAllBinary<TId>(Sql("select FlowId from operationflow where ") + AmongIds("FlowId", referred))) {
        next = FromLast(referred, next, id, std::identity{});
        if (next != referred.cend() && *next == id)
            planned.push_back(id);
    }
    // In the order of the key, as the server reads them; an order by would make it sort them.
    if (!std::ranges::is_sorted(planned))
        std::ranges::sort(planned);
    return planned;
}

// The employee's shares of the planned lines of shift work, and their quantities, by id.
std::vector<PlannedLine> LoadShiftShares(std::vector<TId> ids)
{
    if (ids.empty())
        return {};
    ids = DistinctIds(std::move(ids));
    return SelectAll<PlannedLine>("select R.FlowId,R.EmployerCount,V.Count from operationflow R"
                                  " join flow V on V.Id=R.FlowId where R.FlowId in (%s) order by 1",
                                  ids);
}

// The distinct positive ids, ascending.
template <class Row, class Id>
std::vector<TId> IdsOf(const std::vector<Row>& rows, Id Row::*id)
{
    IdSet ids;
    for (const Row& row : rows)
        ids.Add(row.*id);
    return ids.Ids();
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

// The orders whose product stands in the catalogue, with its name, for the ids, which are sorted and distinct, and
// perhaps for others between them. The orders, their products and the groups whose whole path stands are read apart,
// each over the stretch of its ids, and met here: joined, every order cost the server a look-up in each level of the
// catalogue.
QHash<TId, OrderName> OrderNames(const std::vector<TId>& ids)
{
    const OneMoment moment;
    QHash<TId, OrderName> names;
    if (ids.empty())
        return names;
    struct Order {
        TId Id = 0;
        QString Symbol;
        qint64 Number = 0;
        QString Code;
        TId ProductId = 0;
    };
    auto groupsBeside = ReadBeside([] {
        return SelectAllBinary<TId>("select C.Id from vocabulary3 C join vocabulary2 B on B.Id=C.Parent"
                                    " join vocabulary1 A on A.Id=B.Parent order by C.Id");
    });
    const std::vector<Order> orders = SelectAll<Order>(
        "select M.Id,T.Code,M.Number,M.Code,M.VocabularyId from commision M join commcode T on T.Id=M.CommCodeId"
        " where %s",
        AmongIds("M.Id", ids));
    const TDatabaseIdArray productIds = DistinctIds(orders, &Order::ProductId);
    std::vector<std::tuple<TId, TId, QString>> products;
    if (!productIds.empty())
        products = SelectAll<TId, TId, QString>("select Id,Parent,Name from vocabulary4 where %s order by Id",
                                                AmongIds("Id", productIds));
    const std::vector<TId> groups = groupsBeside.get();
    std::erase_if(products,
                  [&](const auto& product) { return !std::ranges::binary_search(groups, std::get<1>(product)); });
    for (const Order& order : orders) {
        const auto product = std::ranges::lower_bound(products, order.ProductId, {},
                                                      [](const auto& product) { return std::get<0>(product); });
        if (product != products.end() && std::get<0>(*product) == order.ProductId)
            names.insert(order.Id,
                         {FormatCommisionNumber(order.Symbol, order.Number, order.Code), std::get<2>(*product)});
    }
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

// The operations of the work records of lines `begin` to `end` - 1, which are not empty, with what they refer to.
RecordsRead ReadRecords(const ExecutedOperationFilter& filter, const std::vector<ExecutionLine>& lines,
                        std::size_t begin, std::size_t end)
{
    // Each record becomes an operation as it comes in, so that half a million of them are held once; those of the
    // other lines in the stretch are no executions of the period.
    RecordsRead read;
    read.Operations.reserve(end - begin);
    read.Links.reserve(end - begin);
    // The records mostly come in the order of their lines, so each is looked for a few lines after the last match
    // before the lines are searched; those of one code come in any order.
    auto next = lines.cbegin() + qsizetype(begin);
    const auto lineOf = [&](TId id) -> const ExecutionLine* {
        next = FromLast(lines, next, id, &ExecutionLine::Id);
        return next != lines.cend() && next->Id == id ? &*next : nullptr;
    };
    for (TMySqlQuery query = Engine().OpenBinaryQuery(OperationRowsSelect(filter, lines[begin].Id, lines[end - 1].Id));
         query.Next();) {
        const auto row = ReadRow<OperationRow>(query);
        const ExecutionLine* line = lineOf(row.FlowId);
        if (line == nullptr)
            continue;
        read.Operations.push_back({
            .FlowId = row.FlowId,
            .EmployerId = row.EmployerId,
            .EngineId = row.EngineId,
            .DocDate = line->DocDate,
            .Executed = line->Executed,
            .Defective = row.Defective,
            .ShiftWork = row.ShiftWork,
            .Time = row.Time,
            .EmployerTime = row.EmployerTime,
            .OprNominator = row.OprNominator,
            .OprDenominator = row.OprDenominator,
            .NoMul = row.NoMul,
            .WorkPrice = row.WorkPrice,
            .Price = line->Price,
            .OwnTime = filter.EmployerTime,
        });
        read.Links.push_back({.CommisionId = row.CommisionId,
                              .OprRepeatId = row.OprRepeatId,
                              .DefectId = row.DefectId,
                              .TimeStart = row.TimeStart,
                              .Line = line});
        read.EmployerIds.Add(row.EmployerId);
        read.EngineIds.Add(row.EngineId);
        read.OrderIds.Add(row.CommisionId);
        read.RepeatIds.Add(row.OprRepeatId);
        read.DefectIds.Add(row.DefectId);
    }
    return read;
}

} // namespace

// The lines, their work records and their planned lines are read apart and matched here, and the few names they refer
// to in one statement for each kind: joining every name to every record would multiply the server's work by the
// number of records.
std::vector<ExecutedOperation> LoadExecutedOperations(const ExecutedOperationFilter& filter)
{
    const OneMoment moment;
    std::vector<ExecutionLine> lines = LoadExecutionLines(filter);
    if (lines.empty())
        return {};
    if (!std::ranges::is_sorted(lines, {}, &ExecutionLine::Id))
        std::ranges::sort(lines, {}, &ExecutionLine::Id);
    // With the employee's own time, only executions of a planned operation count; shift work takes its share of the
    // planned line, read for those alone. Elsewhere the operation stands for its line, which the ledger never deletes.
    // The planned operations are read beside the work records, and the records of the others are left out with
    // those whose names are gone.
    std::future<std::vector<TId>> plannedBeside;
    if (filter.EmployerTime)
        plannedBeside = ReadBeside([&lines] { return LoadPlannedOperations(lines); });

    // The records of many lines are read in parts of the lines at once, each part over its own stretch of them.
    // The records of a code are each looked up in their own place, and are read so however few their lines are.
    const int parts = filter.Reason == OperationReason::Any && lines.size() < PartedLines
                          ? 1
                          : int(std::min<std::size_t>(RecordParts, lines.size()));
    std::vector<ExecutedOperation> operations;
    std::vector<RecordLinks> links;
    IdSet employerIds, engineIds, orderIds, repeatIds, defectIds;
    for (RecordsRead& part : ReadInParts(parts, RecordReaders, [&](int part) {
             return ReadRecords(filter, lines, lines.size() * part / parts, lines.size() * (part + 1) / parts);
         })) {
        if (operations.empty()) {
            operations = std::move(part.Operations);
            links = std::move(part.Links);
        } else {
            std::ranges::move(part.Operations, std::back_inserter(operations));
            links.insert(links.end(), part.Links.begin(), part.Links.end());
        }
        employerIds.Add(part.EmployerIds);
        engineIds.Add(part.EngineIds);
        orderIds.Add(part.OrderIds);
        repeatIds.Add(part.RepeatIds);
        defectIds.Add(part.DefectIds);
    }
    PutInRecordOrder(operations, links);
    const std::vector<TId> planned = plannedBeside.valid() ? plannedBeside.get() : std::vector<TId>();

    std::vector<PlannedLine> shares;
    if (filter.EmployerTime) {
        std::vector<TId> shared;
        for (std::size_t index = 0; index < operations.size(); ++index) {
            if (operations[index].ShiftWork)
                shared.push_back(links[index].Line->ReferenceId);
        }
        shares = LoadShiftShares(std::move(shared));
    }
    const QHash<TId, QString> employers = EmployerNames(employerIds.Ids());
    const QHash<TId, QString> engines = EngineNames(engineIds.Ids());
    const QHash<TId, OrderName> orders = OrderNames(orderIds.Ids());
    const QHash<TId, ItemName> items = ItemNames(IdsOf(lines, &ExecutionLine::VocabularyId));
    const QHash<TId, CodeAndName> repeats =
        ReasonNames(Sql("select Id,Code,Name from oprrepeat where Id in (%s)", repeatIds.Ids()));
    const QHash<TId, CodeAndName> defects =
        ReasonNames(Sql("select Id,Code,Name from defect where Id in (%s)", defectIds.Ids()));

    // The names are given in place, and the operations that keep them close up.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < operations.size(); ++index) {
        ExecutedOperation& operation = operations[index];
        const RecordLinks& link = links[index];
        if (filter.EmployerTime && !std::ranges::binary_search(planned, link.Line->ReferenceId))
            continue;
        if (filter.EmployerTime && operation.ShiftWork) {
            const PlannedLine* share = FindSorted(shares, link.Line->ReferenceId, &PlannedLine::Id);
            if (share == nullptr)
                continue;
            operation.ShiftCount = share->ShiftCount;
            operation.PlannedCount = share->Count;
        }
        // A record whose employee, order, product or operation with its unit is gone is left out.
        const auto employer = employers.constFind(operation.EmployerId);
        const auto order = orders.constFind(link.CommisionId);
        const auto item = items.constFind(link.Line->VocabularyId);
        if (employer == employers.cend() || order == orders.cend() || item == items.cend() || !item->HasUnit ||
            (filter.TimedOnly && item->UnitTime <= 0))
            continue;
        const auto engine = engines.constFind(operation.EngineId);
        operation.EngineId = engine != engines.cend() ? operation.EngineId : 0;
        operation.UnitTime = item->UnitTime;
        operation.EmployerName = *employer;
        if (engine != engines.cend())
            operation.EngineName = *engine;
        operation.OrderText = order->Text;
        operation.ProductName = order->ProductName;
        operation.OperationName = item->Name;
        operation.UnitCode = item->UnitCode;
        // Most records have no repeat and no defect, whose codes stay empty.
        if (const auto repeat = repeats.constFind(link.OprRepeatId); repeat != repeats.cend()) {
            operation.RepeatCode = repeat->Code;
            operation.RepeatName = repeat->Name;
        }
        if (const auto defect = defects.constFind(link.DefectId); defect != defects.cend()) {
            operation.DefectCode = defect->Code;
            operation.DefectName = defect->Name;
        }
        if (kept != index)
            operations[kept] = std::move(operation);
        ++kept;
    }
    operations.erase(operations.begin() + qsizetype(kept), operations.end());
    return operations;
}
