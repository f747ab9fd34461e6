#include "analysis/labour/labour_tool_queries.h"

#include "core/dates.h"
#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/document_number.h"

#include <algorithm>
#include <array>
#include <unordered_map>

QString TEmployerToolRecord::Kind() const
{
    if (NoMul)
        return NotTimed ? "OPZ" : "TPZ";
    return NotTimed ? "OPJ" : "TJ";
}

std::optional<qint64> TEmployerToolRecord::Efficiency() const
{
    if (Time <= 0 || NotTimed)
        return std::nullopt;
    return RoundDiv(Wide(100) * NormTime, Time);
}

namespace {

// One executed line: what tells its row apart, and the figures that it adds to the row.
struct LabourLine {
    TId EmployerId = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    TId DocumentId = 0;
    qint64 DocumentNumber = 0;
    TId StockId = 0;
    TId VocabularyId = 0;
    bool NoMul = false;
    TSeconds Time = 0;
    TMoney Value = 0;
    TSeconds NormTime = 0;
    TMoney NormValue = 0;
    TQuantity Count = 0;
};

struct OperationLabel {
    TId Id = 0;
    QString A, B, C, D, Name;
    TSeconds UnitTime = 0;
    QString UnitCode;
};

struct OrderLabel {
    TId Id = 0;
    QString Symbol;
    qint64 Number = 0;
    QString Code;
};

// The dimensions that a row is told apart by, in the order in which the rows come: a hidden one is 0.
using LabourKey = std::array<qint64, 6>;

LabourKey KeyOf(const LabourLine& line, const LabourToolFilter& filter)
{
    return {filter.HideEmployers ? 0 : line.EmployerId,
            filter.HideEngines ? 0 : line.EngineId,
            filter.HideOrders ? 0 : line.CommisionId,
            filter.HideDocuments ? 0 : line.DocumentId,
            line.VocabularyId,
            line.NoMul};
}

// Where a machine's work was shared on a shift, the employee's own time and his share of the planned line.
Sql TimeColumns(bool employerTime)
{
    if (!employerTime)
        return Sql("if(F.DisposedCount>0,P.Time,0),"
                   "if(U.Time<>0 and F.DisposedCount>0,floor(P.Time*P.WorkPrice/3600+0.5),"
                   "floor(0.001*F.DisposedCount*F.Price+0.5)),"
                   "floor(0.001*F.DisposedCount*U.Time+0.5),floor(0.001*F.DisposedCount*F.Price+0.5)");
    const Sql own("if(P.Pmr=3 and P.Shift>0,P.EmployerTime,P.Time)");
    const Sql share("if(P.Pmr=3 and P.Shift>0,R.EmployerCount,V.Count)/V.Count");
    return Sql("if(F.DisposedCount>0,%s,0),"
               "if(U.Time<>0 and F.DisposedCount>0,floor(%0:s*P.WorkPrice/3600+0.5),"
               "floor(0.001*F.DisposedCount*F.Price+0.5)),"
               "floor(0.001*F.DisposedCount*U.Time*%s+0.5),floor(0.001*F.DisposedCount*F.Price*%1:s+0.5)",
               own, share);
}

// The executed lines of the period, each with its own figures. They are summed here rather than by the server, which
// would make a group of nearly every line; the names are looked up once for each employee, order and operation.
std::vector<LabourLine> LoadLabourLines(const LabourToolFilter& filter)
{
    std::vector<Sql> conditions{Sql("Q.DocDate>=%d and Q.DocDate<=%d and Q.DocType=%d", filter.From,
                                    filter.To > 0 ? filter.To : Today(), TDocType::RPN)};
    if (filter.PerUnit != filter.SetUp)
        conditions.push_back(filter.PerUnit ? Sql("P.NoMul<>1") : Sql("P.NoMul=1"));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("P.EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("P.EngineId=%d", filter.EngineId));
    if (filter.CommisionId > 0)
        conditions.push_back(Sql("P.CommisionId=%d", filter.CommisionId));
    // The documents of the period first, through their date; a share needs the planned line that the line realises.
    const Sql planned = filter.EmployerTime
                            ? Sql(" join flow V on V.Id=F.ReferenceId join operationflow R on R.FlowId=F.ReferenceId")
                            : Sql();
    return SelectAll<LabourLine>(
        Sql("select P.EmployerId,P.EngineId,P.CommisionId,Q.Id,Q.Number,Q.StockId,F.VocabularyId,P.NoMul,") +
        TimeColumns(filter.EmployerTime) +
        Sql(",F.DisposedCount from document Q straight_join flow F on F.DocumentId=Q.Id"
            " join operationout P on P.FlowId=F.Id") +
        planned + Sql(" join vocabulary4 D on D.Id=F.VocabularyId join unit U on U.Id=D.UnitId") + Where(conditions));
}

template <class Label>
std::unordered_map<TId, Label> ById(std::vector<Label> labels)
{
    std::unordered_map<TId, Label> byId;
    for (Label& label : labels) {
        const TId id = label.Id;
        byId.emplace(id, std::move(label));
    }
    return byId;
}

TDatabaseIdArray DistinctIds(const std::vector<LabourLine>& lines, TId LabourLine::*id)
{
    TDatabaseIdArray ids;
    ids.reserve(lines.size());
    for (const LabourLine& line : lines)
        ids.push_back(line.*id);
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

} // namespace

std::vector<TEmployerToolRecord> LoadLabourTool(const LabourToolFilter& filter)
{
    std::vector<LabourLine> lines = LoadLabourLines(filter);
    if (lines.empty())
        return {};
    const TDatabaseIdArray operationIds = DistinctIds(lines, &LabourLine::VocabularyId);
    const TDatabaseIdArray orderIds = DistinctIds(lines, &LabourLine::CommisionId);
    const auto operations = ById(SelectAll<OperationLabel>(
        "select D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,U.Time,U.Code from vocabulary4 D"
        " join vocabulary3 C on C.Id=D.Parent join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
        " join unit U on U.Id=D.UnitId where D.Id in (%s)",
        operationIds));
    const auto orders = ById(SelectAll<OrderLabel>(
        "select M.Id,T.Code,M.Number,M.Code from commision M join commcode T on T.Id=M.CommCodeId where M.Id in (%s)",
        orderIds));
    std::unordered_map<TId, QString> employers;
    for (const auto& [id, firstName, name] : SelectAll<TId, QString, QString>("select Id,FirstName,Name from employer"))
        employers.emplace(id, (firstName + ' ' + name).trimmed());
    std::unordered_map<TId, QString> engines;
    for (const auto& [id, name] : SelectAll<TId, QString>("select Id,Name from engine"))
        engines.emplace(id, name);
    std::unordered_map<TId, QString> stocks;
    for (const auto& [id, code] : SelectAll<TId, QString>("select Id,Code from stock"))
        stocks.emplace(id, code);

    // A line whose employee, order, warehouse or operation is gone is no row, as an inner join would have it.
    std::erase_if(lines, [&](const LabourLine& line) {
        return !employers.contains(line.EmployerId) || !orders.contains(line.CommisionId) ||
               !stocks.contains(line.StockId) || !operations.contains(line.VocabularyId);
    });
    // In the order of the dimensions, as the rows have always come.
    std::vector<std::pair<LabourKey, const LabourLine*>> keyed;
    keyed.reserve(lines.size());
    for (const LabourLine& line : lines)
        keyed.emplace_back(KeyOf(line, filter), &line);
    std::ranges::sort(keyed, {}, &std::pair<LabourKey, const LabourLine*>::first);

    // Texts are made once for each order, document and operation, and shared by its rows.
    std::unordered_map<TId, QString> orderTexts;
    for (const auto& [id, order] : orders)
        orderTexts.emplace(id, FormatCommisionNumber(order.Symbol, order.Number, order.Code));
    std::unordered_map<TId, QString> operationCodes;
    for (const auto& [id, operation] : operations)
        operationCodes.emplace(id, BuildIndexCode(operation.A, operation.B, operation.C, operation.D).trimmed());
    std::unordered_map<TId, QString> documentTexts;
    std::vector<TEmployerToolRecord> records;
    for (auto group = keyed.begin(); group != keyed.end();) {
        const LabourLine& first = *group->second;
        const OperationLabel& operation = operations.at(first.VocabularyId);
        TEmployerToolRecord record{.VocabularyId = first.VocabularyId,
                                   .UnitCode = operation.UnitCode,
                                   .Code = operationCodes.at(first.VocabularyId),
                                   .Name = operation.Name,
                                   .NoMul = first.NoMul,
                                   .NotTimed = operation.UnitTime <= 0};
        if (!filter.HideEmployers) {
            record.EmployerId = first.EmployerId;
            record.EmployerName = employers.at(first.EmployerId);
        }
        if (!filter.HideEngines) {
            // A machine that is gone shows as none, as a left join would have it.
            if (const auto engine = engines.find(first.EngineId); engine != engines.end()) {
                record.EngineId = first.EngineId;
                record.EngineName = engine->second;
            }
        }
        if (!filter.HideOrders) {
            record.CommisionId = first.CommisionId;
            record.OrderText = orderTexts.at(first.CommisionId);
        }
        if (!filter.HideDocuments) {
            record.DocumentId = first.DocumentId;
            auto text = documentTexts.find(first.DocumentId);
            if (text == documentTexts.end())
                text = documentTexts
                           .emplace(first.DocumentId, FormatDocumentNumber(false, TDocType::RPN, first.DocumentNumber,
                                                                           stocks.at(first.StockId)))
                           .first;
            record.DocumentText = text->second;
        }
        const LabourKey& key = group->first;
        for (; group != keyed.end() && group->first == key; ++group) {
            const LabourLine& line = *group->second;
            record.Time += line.Time;
            record.Value += line.Value;
            record.NormTime += line.NormTime;
            record.NormValue += line.NormValue;
            record.Count += line.Count;
        }
        records.push_back(std::move(record));
    }
    return records;
}
