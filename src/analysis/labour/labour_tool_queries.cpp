#include "analysis/labour/labour_tool_queries.h"

#include "core/dates.h"
#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/document_number.h"

#include <algorithm>
#include <array>
#include <future>
#include <optional>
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

// The dimensions that a row is told apart by, in the order in which the rows come: a hidden one is 0. Their ids are
// the server's int columns, so two of them share a word, each in its signed order, and the rows sort on three words.
using LabourKey = std::array<quint64, 3>;

quint64 PairOf(TId high, TId low)
{
    const auto ordered = [](TId id) { return quint64(quint32(qint32(id)) ^ 0x8000'0000U); };
    return ordered(high) << 32 | ordered(low);
}

LabourKey KeyOf(const LabourLine& line, const LabourToolFilter& filter)
{
    return {PairOf(filter.HideEmployers ? 0 : line.EmployerId, filter.HideEngines ? 0 : line.EngineId),
            PairOf(filter.HideOrders ? 0 : line.CommisionId, filter.HideDocuments ? 0 : line.DocumentId),
            PairOf(line.VocabularyId, line.NoMul)};
}

// An executed line of the period, as its document holds it.
struct ExecutedLine {
    TId FlowId = 0;
    TId ReferenceId = 0; // the planned line that it realises
    TId DocumentId = 0;
    qint64 DocumentNumber = 0;
    TId StockId = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
};

// A work record of an executed line: there may be several for one line.
struct WorkRecord {
    TId FlowId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    bool NoMul = false;
    // Whether it shared a machine's work on a shift, told only where the employee's time is asked for; the time is
    // then the employee's own.
    bool Shared = false;
    TSeconds Time = 0;
    TMoney WorkPrice = 0;
};

// What the figures of an executed line need of the planned line that it realises.
struct PlannedShare {
    TQuantity Count = 0;
    TQuantity EmployerCount = 0;
    bool IsLine = false;
    bool HasOperation = false;
};

// A period of more days than this is read in parts at once.
constexpr TDay PartedPeriod = 31;
// Reads of many rows are read in so many parts, on so many connections at once.
constexpr int ReadParts = 8;
constexpr int Readers = 4;
// The rows of more lines than this are read in parts.
constexpr std::size_t PartedLines = 50'000;

// The period's executed lines through their documents' date, read from an index that holds every column asked for.
// The server looks up the lines of each document, so a long period is read in parts of its days at once.
std::vector<ExecutedLine> LoadExecutedLines(const LabourToolFilter& filter)
{
    const OneMoment moment;
    const auto read = [](TDay from, TDay to) {
        return SelectAllBinary<ExecutedLine>(
            "select F.Id,F.ReferenceId,Q.Id,Q.Number,Q.StockId,F.VocabularyId,F.DisposedCount,F.Price"
            " from document Q straight_join flow F on F.DocumentId=Q.Id"
            " where Q.DocDate>=%d and Q.DocDate<=%d and Q.DocType=%d",
            from, to, TDocType::RPN);
    };
    const TDay to = filter.To > 0 ? filter.To : Today();
    if (filter.From <= 0 || to - filter.From < PartedPeriod)
        return read(filter.From, to);
    const TDay days = to - filter.From + 1;
    std::vector<ExecutedLine> lines;
    for (const std::vector<ExecutedLine>& part : ReadInParts(ReadParts, Readers, [&](int part) {
             return read(filter.From + days * part / ReadParts, filter.From + days * (part + 1) / ReadParts - 1);
         }))
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The work records of the lines, which are sorted and distinct. Those of many lines are read in parts of the lines at
// once, each part over its own stretch of them.
std::vector<WorkRecord> LoadWorkRecords(const LabourToolFilter& filter, const TDatabaseIdArray& flowIds)
{
    const OneMoment moment;
    std::vector<Sql> conditions;
    if (filter.PerUnit != filter.SetUp)
        conditions.push_back(filter.PerUnit ? Sql("NoMul<>1") : Sql("NoMul=1"));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("EmployerId=%d", filter.EmployerId));
    if (filter.EngineId > 0)
        conditions.push_back(Sql("EngineId=%d", filter.EngineId));
    if (filter.CommisionId > 0)
        conditions.push_back(Sql("CommisionId=%d", filter.CommisionId));
    // The server tells the shared records apart, which spares sending three figures of each record.
    const Sql shared = filter.EmployerTime ? Sql("Pmr=3 and Shift>0") : Sql("0");
    const Sql select("select FlowId,EmployerId,EngineId,CommisionId,NoMul,%s,if(%0:s,EmployerTime,Time),WorkPrice"
                     " from operationout",
                     shared);
    const int parts = flowIds.size() < PartedLines ? 1 : ReadParts;
    std::vector<WorkRecord> records;
    for (const std::vector<WorkRecord>& part :
         ReadIdsInParts(flowIds, parts, Readers, [&](const TDatabaseIdArray& ids) {
             std::vector<Sql> partConditions{AmongIds("FlowId", ids)};
             partConditions.insert(partConditions.end(), conditions.begin(), conditions.end());
             return SelectAllBinary<WorkRecord>(select + Where(partConditions));
         }))
        records.insert(records.end(), part.begin(), part.end());
    return records;
}

// The planned lines of some ids, and which of them have a planned operation. Both reads go through narrow indexes of
// their own, so that a year's reads of the analysis stay in the server's memory together.
class PlannedShares {
public:
    explicit PlannedShares(TDatabaseIdArray ids) : m_ids(DistinctIds(std::move(ids))), m_at(m_ids)
    {
        if (m_ids.empty())
            return;
        m_shares.resize(m_ids.size());
        // Many lines are read in parts of them at once, each part over its own stretch of them; the parts fill
        // shares of their own lines alone.
        const int parts = m_ids.size() < PartedLines ? 1 : ReadParts;
        ReadIdsInParts(m_ids, parts, Readers, [&](const TDatabaseIdArray& ids) {
            ReadShares(ids);
            return ids.size();
        });
    }

    // Null for a line that is none of them, or that realises no planned operation.
    const PlannedShare* Of(TId id) const
    {
        const qsizetype position = m_at.Of(id);
        return position < 0 || !m_shares[position].HasOperation ? nullptr : &m_shares[position];
    }

private:
    void ReadShares(const TDatabaseIdArray& ids)
    {
        // The narrow index, not the table's own key: the rows of the table are wide, and reading a year of them
        // through it would crowd the other reads out of the server's memory.
        for (const auto& [id, count] : SelectAllBinary<TId, TQuantity>(
                 Sql("select Id,Count from flow force index (Id) where ") + AmongIds("Id", ids))) {
            if (const qsizetype position = m_at.Of(id); position >= 0)
                m_shares[position] = {.Count = count, .IsLine = true};
        }
        for (const auto& [id, employerCount] : SelectAllBinary<TId, TQuantity>(
                 Sql("select FlowId,EmployerCount from operationflow where ") + AmongIds("FlowId", ids))) {
            if (const qsizetype position = m_at.Of(id); position >= 0 && m_shares[position].IsLine) {
                m_shares[position].EmployerCount = employerCount;
                m_shares[position].HasOperation = true;
            }
        }
    }

    TDatabaseIdArray m_ids;
    IdPositions m_at;
    std::vector<PlannedShare> m_shares;
};

// floor(count × factor × part ÷ whole + 0.5) of the server, whose quotient of a figure of three decimals keeps seven,
// rounded half away from zero; nothing for a whole of 0, as the server gives no value then.
qint64 ShareOf(TQuantity count, qint64 factor, qint64 part, qint64 whole)
{
    if (whole == 0)
        return 0;
    return FloorHalfDiv(RoundDiv(Wide(count) * factor * part * 10'000, whole), 10'000'000);
}

// The figures of a line. Where a machine's work was shared on a shift, the employee's own time and his share of the
// planned line count, if the filter asks for the employee's time.
LabourLine LineOf(const ExecutedLine& executed, const WorkRecord& work, const PlannedShare* planned, TSeconds unitTime)
{
    const bool shared = planned != nullptr && work.Shared;
    const TQuantity count = executed.Count;
    LabourLine line{.EmployerId = work.EmployerId,
                    .EngineId = work.EngineId,
                    .CommisionId = work.CommisionId,
                    .DocumentId = executed.DocumentId,
                    .DocumentNumber = executed.DocumentNumber,
                    .StockId = executed.StockId,
                    .VocabularyId = executed.VocabularyId,
                    .NoMul = work.NoMul,
                    .Time = count > 0 ? work.Time : 0,
                    .Count = count};
    line.Value = unitTime != 0 && count > 0 ? FloorHalfDiv(Wide(work.Time) * work.WorkPrice, 3600)
                                            : FloorHalfDiv(Wide(count) * executed.Price, 1000);
    if (planned == nullptr) {
        line.NormTime = FloorHalfDiv(Wide(count) * unitTime, 1000);
        line.NormValue = FloorHalfDiv(Wide(count) * executed.Price, 1000);
    } else {
        const TQuantity part = shared ? planned->EmployerCount : planned->Count;
        line.NormTime = ShareOf(count, unitTime, part, planned->Count);
        line.NormValue = ShareOf(count, executed.Price, part, planned->Count);
    }
    return line;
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

// The value of an id in a map, looked up only when the id differs from the one asked before: neighbouring lines and
// rows mostly share their employee, order, warehouse and operation. nullptr for an id that is not among the keys.
template <class Map>
class RecentLookup {
public:
    explicit RecentLookup(const Map& map) : m_map(&map) {}

    const typename Map::mapped_type* operator()(TId id)
    {
        if (!m_asked || id != m_last) {
            m_asked = true;
            m_last = id;
            const auto found = m_map->find(id);
            m_value = found == m_map->end() ? nullptr : &found->second;
        }
        return m_value;
    }

private:
    const Map* m_map;
    bool m_asked = false;
    TId m_last = 0;
    const typename Map::mapped_type* m_value = nullptr;
};

} // namespace

std::vector<TEmployerToolRecord> LoadLabourTool(const LabourToolFilter& filter)
{
    const OneMoment moment;
    // The lines, their work records and the planned lines are each read by their own key, and met here: the server
    // would look each of them up in the wide table of lines for every line of the period.
    const std::vector<ExecutedLine> executed = LoadExecutedLines(filter);
    if (executed.empty())
        return {};
    TDatabaseIdArray flowIds;
    flowIds.reserve(executed.size());
    for (const ExecutedLine& line : executed)
        flowIds.push_back(line.FlowId);
    // Where every record of the period is read, the planned lines of all its lines are read beside them: the
    // server answers both at once. Only a few records are read for one order or one employee, and then only their
    // planned lines, after them; a line that realises none adds no id, which would only stretch the range read.
    const bool allRecords =
        filter.PerUnit == filter.SetUp && filter.EmployerId <= 0 && filter.EngineId <= 0 && filter.CommisionId <= 0;
    std::future<PlannedShares> plannedBeside;
    if (filter.EmployerTime && allRecords) {
        TDatabaseIdArray referred;
        referred.reserve(executed.size());
        for (const ExecutedLine& line : executed) {
            if (line.ReferenceId > 0)
                referred.push_back(line.ReferenceId);
        }
        plannedBeside =
            ReadBeside([referred = std::move(referred)]() mutable { return PlannedShares(std::move(referred)); });
    }
    const std::vector<WorkRecord> work = LoadWorkRecords(filter, DistinctIds(flowIds));
    if (work.empty())
        return {};
    const IdPositions executedAt(flowIds);
    const auto executedOf = [&](const WorkRecord& record) {
        const qsizetype position = executedAt.Of(record.FlowId);
        return position < 0 ? nullptr : &executed[position];
    };
    std::optional<PlannedShares> planned;
    if (plannedBeside.valid()) {
        planned.emplace(plannedBeside.get());
    } else if (filter.EmployerTime) {
        TDatabaseIdArray referred;
        referred.reserve(work.size());
        for (const WorkRecord& record : work) {
            if (const ExecutedLine* line = executedOf(record); line != nullptr && line->ReferenceId > 0)
                referred.push_back(line->ReferenceId);
        }
        planned.emplace(std::move(referred));
    }
    const auto operations = ById(SelectAll<OperationLabel>(
        "select D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,U.Time,U.Code from vocabulary4 D"
        " join vocabulary3 C on C.Id=D.Parent join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
        " join unit U on U.Id=D.UnitId where D.Id in (%s)",
        DistinctIds(executed, &ExecutedLine::VocabularyId)));

    // A record of no line of the period is none of its work. With the employee's time, a line that realises no
    // planned operation is left out, as an inner join would have it.
    std::vector<LabourLine> lines;
    lines.reserve(work.size());
    for (const WorkRecord& record : work) {
        const ExecutedLine* line = executedOf(record);
        if (line == nullptr)
            continue;
        const auto operation = operations.find(line->VocabularyId);
        if (operation == operations.end())
            continue;
        const PlannedShare* share = nullptr;
        if (planned) {
            share = planned->Of(line->ReferenceId);
            if (share == nullptr)
                continue;
        }
        lines.push_back(LineOf(*line, record, share, operation->second.UnitTime));
    }
    if (lines.empty())
        return {};
    const TDatabaseIdArray orderIds = DistinctIds(lines, &LabourLine::CommisionId);
    const auto orders = ById(SelectAll<OrderLabel>(
        Sql("select M.Id,T.Code,M.Number,M.Code from commision M join commcode T on T.Id=M.CommCodeId where ") +
        AmongIds("M.Id", orderIds)));
    std::unordered_map<TId, QString> employers;
    for (const auto& [id, firstName, name] : SelectAll<TId, QString, QString>("select Id,FirstName,Name from employer"))
        employers.emplace(id, (firstName + ' ' + name).trimmed());
    std::unordered_map<TId, QString> engines;
    for (const auto& [id, name] : SelectAll<TId, QString>("select Id,Name from engine"))
        engines.emplace(id, name);
    std::unordered_map<TId, QString> stocks;
    for (const auto& [id, code] : SelectAll<TId, QString>("select Id,Code from stock"))
        stocks.emplace(id, code);

    // A line whose employee, order or warehouse is gone is no row, as an inner join would have it.
    std::erase_if(lines, [employer = RecentLookup(employers), order = RecentLookup(orders),
                          stock = RecentLookup(stocks)](const LabourLine& line) mutable {
        return employer(line.EmployerId) == nullptr || order(line.CommisionId) == nullptr ||
               stock(line.StockId) == nullptr;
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
    RecentLookup employerOf(employers), engineOf(engines), orderTextOf(orderTexts);
    std::vector<TEmployerToolRecord> records;
    records.reserve(keyed.size());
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
            record.EmployerName = *employerOf(first.EmployerId);
        }
        if (!filter.HideEngines) {
            // A machine that is gone shows as none, as a left join would have it.
            if (const QString* engine = engineOf(first.EngineId)) {
                record.EngineId = first.EngineId;
                record.EngineName = *engine;
            }
        }
        if (!filter.HideOrders) {
            record.CommisionId = first.CommisionId;
            record.OrderText = *orderTextOf(first.CommisionId);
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
