#include "data/production/cost_settlement_loader.h"

#include "core/item_code.h"
#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace {

constexpr std::size_t ChunkSize = 5'000;
// Long reads go in parts on a few connections at once.
constexpr int ReadParts = 8;
constexpr int Readers = 4;

constexpr TDocTypes ReceiptTypes{TDocType::PP, TDocType::PW, TDocType::ZPP, TDocType::ZPW};
constexpr TDocTypes IssueExcludedTypes{TDocType::PP, TDocType::PW, TDocType::PPN, TDocType::ZPP, TDocType::ZPW};

template <class F>
void ForEachChunk(const std::vector<TId>& ids, F&& each)
{
    for (std::size_t first = 0; first < ids.size(); first += ChunkSize) {
        const std::size_t last = std::min(ids.size(), first + ChunkSize);
        each(std::vector<TId>(ids.begin() + static_cast<std::ptrdiff_t>(first),
                              ids.begin() + static_cast<std::ptrdiff_t>(last)));
    }
}

Sql DatePieces(const char* column, TDay from, TDay to)
{
    Sql pieces;
    if (from > 0)
        pieces += Sql("%s>=%d and ", Sql::Trusted(column), from);
    if (to > 0)
        pieces += Sql("%s<=%d and ", Sql::Trusted(column), to);
    return pieces;
}

void Report(const SettlementProgress& progress, int percent)
{
    if (progress)
        progress(percent);
}

// The lines of the orders' documents and of the documents referring to them, by document type.
std::vector<TId> OrderLines(const TDatabaseIdArray& commisionIds, bool receipts)
{
    const Sql types =
        receipts ? Sql("Q.DocType in (%s)", ReceiptTypes) : Sql("Q.DocType not in (%s)", IssueExcludedTypes);
    std::vector<TId> lines = SelectAll<TId>("select F.Id from documentcommision M,document Q,flow F"
                                            " where M.CommisionId in (%s) and Q.Id=M.DocumentId and %s"
                                            " and F.DocumentId=Q.Id",
                                            commisionIds, types);
    const std::vector<TId> referring =
        SelectAll<TId>("select F.Id from documentcommision M,documentreference R,document Q,flow F"
                       " where M.CommisionId in (%s) and R.ReferenceId=M.DocumentId and Q.Id=R.DocumentId and %s"
                       " and F.DocumentId=Q.Id",
                       commisionIds, types);
    lines.insert(lines.end(), referring.begin(), referring.end());
    return DistinctIds(std::move(lines));
}

struct TraceRow {
    TId SourceLineId = 0;
    TId CommisionId = 0; // of the source line's document
    TId BatchId = 0;
    TId SourceBatchId = 0;     // the source line's own batch
    TId SourceBatchLineId = 0; // the line that created that batch
};

struct LineRow {
    TId Id = 0;
    TId ItemId = 0;
    qint64 HasDocument = 0;
    TDocType DocType = TDocType::BZ;
    qint64 Correction = 0;
    TId CommisionId = 0;
    TId SourceBatchId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId LabourLineId = 0; // of a labour line: the line whose labour record it carries
};

struct LabourRow {
    TId FlowId = 0;
    TSeconds Time = 0;
    TMoney Value = 0;
};

struct ItemRow {
    TId Id = 0;
    QString A, B, C, D;
    QString Name;
    QString Unit;
    qint64 Kind = 0;

    SettlementItem Item() const
    {
        return {Id, BuildIndexCode(A, B, C, D).trimmed(), Name, Unit, static_cast<int>(Kind)};
    }
};

const char* ItemColumns = "D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,U.Code,A.WordType";
const char* ItemTables = "unit U,vocabulary1 A,vocabulary2 B,vocabulary3 C,vocabulary4 D";
const char* ItemJoin = "C.Id=D.Parent and B.Id=C.Parent and A.Id=B.Parent and U.Id=D.UnitId";
// The same tables joined for the whole catalogue, from its items in the order of their key, which the server walks
// faster than it reaches them from the groups above.
const char* CatalogueJoin = "vocabulary4 D straight_join vocabulary3 C on C.Id=D.Parent straight_join vocabulary2 B"
                            " on B.Id=C.Parent straight_join vocabulary1 A on A.Id=B.Parent straight_join unit U"
                            " on U.Id=D.UnitId";

// What a line needs of its item: the kind and the time of its unit.
struct ItemFacts {
    int Kind = 0;
    qint64 UnitTime = 0;
};

// The source of a line is the receipt line that created its batch, or the line itself without a batch.
Sql TraceSelect(const Sql& condition)
{
    return Sql("select F.Id,F.VocabularyId,Q.Id is not null,Q.DocType,Q.Corect,M.CommisionId,Z.Id,"
               "F.Count,F.Price,if(Q.DocType=%d,if(Q.Corect=1,F.ReferenceId,F.Id),0),"
               "if(L.Id is null,F.Id,Y.Id),if(L.Id is null,M.CommisionId,MS.CommisionId),L.Id,Z.Id,Z.FlowId"
               " from flow F left join detail L on L.Id=F.DetailId left join flow Y on Y.Id=L.FlowId"
               " left join detail Z on Z.Id=Y.DetailId left join document Q on Q.Id=F.DocumentId"
               " left join documentcommision M on M.DocumentId=Q.Id"
               " left join documentcommision MS on MS.DocumentId=Y.DocumentId where %s",
               TDocType::RPN, condition);
}

// A line as it stands in `flow`.
struct FlowRow {
    TId Id = 0;
    TId ItemId = 0;
    TId DocumentId = 0;
    TId DetailId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId ReferenceId = 0;
};

const char* FlowColumns = "F.Id,F.VocabularyId,F.DocumentId,F.DetailId,F.Count,F.Price,F.ReferenceId";

struct DocumentFacts {
    TDocType DocType = TDocType::BZ;
    qint64 Correction = 0;
};

// What a line passes on as the source of another: its batch, the line that created that batch, and the order of its
// document.
struct SourceFacts {
    TId BatchId = 0;
    TId BatchLineId = 0;
    TId CommisionId = 0;
};

TId IdOf(const FlowRow& row)
{
    return row.Id;
}

template <class... T>
TId IdOf(const std::tuple<TId, T...>& row)
{
    return std::get<0>(row);
}

// Reads the rows of the sorted distinct ids in chunks, over the stretch of each chunk where its ids lie close, and
// hands on those of the ids asked for. The row's id is the first column. A long list is read in parts of the ids on a
// few connections at once, in binary form, which costs a short one more than it saves.
template <class... T, class Each>
void ReadAmong(const std::vector<TId>& ids, SqlFormat<> column, const Sql& select, Each&& each)
{
    const OneMoment moment;
    const bool many = ids.size() >= 2 * ChunkSize;
    const auto read = [column, &select, many](const TDatabaseIdArray& part) {
        std::vector<SqlRow<T...>> rows;
        rows.reserve(part.size());
        for (std::size_t first = 0; first < part.size(); first += ChunkSize) {
            const TDatabaseIdArray chunk(part.begin() + static_cast<std::ptrdiff_t>(first),
                                         part.begin() +
                                             static_cast<std::ptrdiff_t>(std::min(part.size(), first + ChunkSize)));
            const IdPositions asked(chunk);
            const Sql among("%s where %s", select, AmongIds(column, chunk));
            for (SqlRow<T...>& row : many ? SelectAllBinary<T...>(among) : SelectAll<T...>(among))
                if (asked.Of(IdOf(row)) >= 0)
                    rows.push_back(std::move(row));
        }
        return rows;
    };
    for (const std::vector<SqlRow<T...>>& part : ReadIdsInParts(ids, many ? ReadParts : 1, Readers, read))
        for (const SqlRow<T...>& row : part)
            each(row);
}

// Reads lines with their documents, the documents' orders, their batches and the facts of the lines that created
// those batches. Each table is read apart, over the stretch of the ids asked of it, and joined here; a server join of
// every line through its batch to the source line and back cost several times as much. What was read once is kept
// for the later passes.
class TraceReader {
public:
    // Hands on the rows of the lines, in their order: the line as the settlement takes it and where the trace goes
    // from it.
    template <class Each>
    void Rows(const std::vector<FlowRow>& lines, Each&& each)
    {
        std::future<void> documents = ReadAround(lines, true);

        // The sources that are among these lines are known from them once their documents are; the others are read
        // meanwhile.
        std::vector<TId> sources;
        for (const FlowRow& line : lines)
            if (const auto& batch = m_batches.at(line.DetailId); batch && !m_sources.contains(*batch))
                sources.push_back(*batch);
        sources = DistinctIds(std::move(sources));
        std::vector<const FlowRow*> known;
        for (const FlowRow& line : lines)
            if (std::ranges::binary_search(sources, line.Id))
                known.push_back(&line);
        const std::vector<TId> knownIds = DistinctIds(known, &FlowRow::Id);
        std::vector<TId> unknown;
        std::ranges::set_difference(sources, knownIds, std::back_inserter(unknown));
        std::vector<FlowRow> others;
        ReadAmong<FlowRow>(unknown, "F.Id", Sql("select %s from flow F", Sql::Trusted(FlowColumns)),
                           [&](const FlowRow& line) { others.push_back(line); });
        documents.get();
        for (const FlowRow* line : known)
            Keep(*line);
        m_sources.reserve(m_sources.size() + unknown.size());
        for (const TId id : unknown)
            m_sources.emplace(id, std::nullopt);
        ReadAround(others, false).get();
        for (const FlowRow& line : others)
            Keep(line);

        for (const FlowRow& line : lines) {
            const std::optional<DocumentFacts>& document = m_documents.at(line.DocumentId);
            LineRow row{.Id = line.Id, .ItemId = line.ItemId, .Count = line.Count, .Price = line.Price};
            if (document) {
                row.HasDocument = 1;
                row.DocType = document->DocType;
                row.Correction = document->Correction;
                row.CommisionId = m_orders.at(line.DocumentId);
                if (row.DocType == TDocType::RPN)
                    row.LabourLineId = row.Correction == 1 ? line.ReferenceId : line.Id;
            }
            TraceRow trace;
            if (const std::optional<TId>& batch = m_batches.at(line.DetailId)) {
                trace.BatchId = line.DetailId;
                if (const std::optional<SourceFacts>& source = m_sources.at(*batch)) {
                    trace.SourceLineId = *batch;
                    trace.CommisionId = source->CommisionId;
                    trace.SourceBatchId = source->BatchId;
                    trace.SourceBatchLineId = source->BatchLineId;
                }
            } else {
                trace.SourceLineId = line.Id;
                trace.CommisionId = row.CommisionId;
            }
            row.SourceBatchId = trace.SourceBatchId;
            each(row, trace);
        }
    }

private:
    // The batches of the lines and their documents, or of a source line only its document's order, where not known.
    // The documents of many lines are read beside their batches, and are known once the future is.
    std::future<void> ReadAround(const std::vector<FlowRow>& lines, bool documents)
    {
        std::vector<TId> documentIds, detailIds;
        for (const FlowRow& line : lines) {
            if (!(documents ? m_documents.contains(line.DocumentId) : m_orders.contains(line.DocumentId)))
                documentIds.push_back(line.DocumentId);
            if (!m_batches.contains(line.DetailId))
                detailIds.push_back(line.DetailId);
        }
        const auto readDocuments = [this, documents, ids = DistinctIds(std::move(documentIds))] {
            if (documents)
                ReadDocuments(ids);
            else
                ReadOrders(ids);
        };
        std::future<void> beside = lines.size() >= 2 * ChunkSize ? ReadBeside(readDocuments)
                                                                 : std::async(std::launch::deferred, readDocuments);
        ReadBatches(DistinctIds(std::move(detailIds)));
        return beside;
    }

    void ReadDocuments(const std::vector<TId>& ids)
    {
        m_documents.reserve(m_documents.size() + ids.size());
        for (const TId id : ids)
            m_documents.emplace(id, std::nullopt);
        ReadAmong<TId, DocumentFacts>(ids, "Id", Sql("select Id,DocType,Corect from document"),
                                      [&](const auto& row) { m_documents[std::get<0>(row)] = std::get<1>(row); });
        ReadOrders(ids);
    }

    // The order of each document, 0 for none; a document may be gone while its order's row is not.
    void ReadOrders(std::vector<TId> ids)
    {
        std::erase_if(ids, [&](TId id) { return m_orders.contains(id); });
        m_orders.reserve(m_orders.size() + ids.size());
        for (const TId id : ids)
            m_orders.emplace(id, 0);
        ReadAmong<TId, TId>(ids, "DocumentId", Sql("select DocumentId,CommisionId from documentcommision"),
                            [&](const auto& row) { m_orders[std::get<0>(row)] = std::get<1>(row); });
    }

    void ReadBatches(const std::vector<TId>& ids)
    {
        m_batches.reserve(m_batches.size() + ids.size());
        for (const TId id : ids)
            m_batches.emplace(id, std::nullopt);
        ReadAmong<TId, TId>(ids, "Id", Sql("select Id,FlowId from detail"),
                            [&](const auto& row) { m_batches[std::get<0>(row)] = std::get<1>(row); });
    }

    // A source line read, whose document's order and batch are known.
    void Keep(const FlowRow& line)
    {
        const std::optional<TId>& batch = m_batches.at(line.DetailId);
        m_sources[line.Id] = SourceFacts{.BatchId = batch ? line.DetailId : 0,
                                         .BatchLineId = batch ? *batch : 0,
                                         .CommisionId = m_orders.at(line.DocumentId)};
    }

    std::unordered_map<TId, std::optional<DocumentFacts>> m_documents;
    std::unordered_map<TId, TId> m_orders;                 // by document
    std::unordered_map<TId, std::optional<TId>> m_batches; // the line that created each
    std::unordered_map<TId, std::optional<SourceFacts>> m_sources;
};

// The lines of the documents that a condition on `document Q` and `stock S` chooses, rather than lines by their ids.
struct GivenLines {
    Sql Documents;
};

// The lines of the documents, in parts of the documents' ids at once.
std::vector<FlowRow> ReadGivenLines(const GivenLines& given)
{
    const OneMoment moment;
    const auto range = SelectOne<TId, TId>(
        "select min(Q.Id),max(Q.Id) from stock S join document Q on Q.StockId=S.Id where %s", given.Documents);
    const TId first = range ? std::get<0>(*range) : 0;
    const TId last = range ? std::get<1>(*range) : 0;
    if (last == 0)
        return {};
    const auto read = [&](int part) {
        const TId from = first + (last - first + 1) * part / ReadParts;
        const TId to = first + (last - first + 1) * (part + 1) / ReadParts - 1;
        return SelectAllBinary<FlowRow>("select %s from flow F where F.DocumentId in (select Q.Id from stock S join "
                                        "document Q on Q.StockId=S.Id where %s and Q.Id between %d and %d)",
                                        Sql::Trusted(FlowColumns), given.Documents, from, to);
    };
    std::vector<std::vector<FlowRow>> parts = ReadInParts(ReadParts, Readers, read);
    std::vector<FlowRow> lines;
    std::size_t count = 0;
    for (const std::vector<FlowRow>& part : parts)
        count += part.size();
    lines.reserve(count);
    for (const std::vector<FlowRow>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The labour booked on each line of the sorted distinct ids, summed, so that shift breaks (which belong to no line)
// and a line's several records never repeat it. A long list is read in parts of it on a few connections at once.
std::unordered_map<TId, LabourRow> ReadLabour(const std::vector<TId>& lineIds)
{
    const OneMoment moment;
    const bool many = lineIds.size() >= 2 * ChunkSize;
    const auto read = [many](const TDatabaseIdArray& part) {
        std::vector<LabourRow> rows;
        ForEachChunk(part, [&](const std::vector<TId>& chunk) {
            const Sql select("select FlowId,sum(Time),sum(floor(Time*WorkPrice/3600+0.5))"
                             " from operationout where %s group by FlowId",
                             AmongIds("FlowId", chunk));
            for (const LabourRow& row : many ? SelectAllBinary<LabourRow>(select) : SelectAll<LabourRow>(select))
                rows.push_back(row);
        });
        return rows;
    };
    const std::vector<std::vector<LabourRow>> parts = ReadIdsInParts(lineIds, many ? ReadParts : 1, Readers, read);
    std::size_t count = 0;
    for (const std::vector<LabourRow>& part : parts)
        count += part.size();
    std::unordered_map<TId, LabourRow> labour;
    labour.reserve(count);
    for (const std::vector<LabourRow>& part : parts)
        for (const LabourRow& row : part)
            labour[row.FlowId] = row;
    return labour;
}

// Past a quarter of the catalogue, one pass over all of it is quicker than reading the items by key.
std::size_t CatalogueSize()
{
    return SelectValue<std::size_t>("select count(*) from vocabulary4");
}

bool ReadsWholeCatalogue(const std::vector<TId>& itemIds)
{
    return itemIds.size() > ChunkSize && 4 * itemIds.size() > CatalogueSize();
}

// Of the sorted distinct items, those whole in the catalogue, with what a row shows of them; past a quarter of the
// catalogue, the rest of it too.
std::vector<ItemRow> ReadItems(const std::vector<TId>& itemIds)
{
    if (ReadsWholeCatalogue(itemIds))
        return SelectAll<ItemRow>("select %s from %s", Sql::Trusted(ItemColumns), Sql::Trusted(CatalogueJoin));
    std::vector<ItemRow> items;
    ForEachChunk(itemIds, [&](const std::vector<TId>& chunk) {
        for (ItemRow& item :
             SelectAll<ItemRow>("select %s from %s where D.Id in (%s) and %s", Sql::Trusted(ItemColumns),
                                Sql::Trusted(ItemTables), chunk, Sql::Trusted(ItemJoin)))
            items.push_back(std::move(item));
    });
    return items;
}

// What the lines need of the sorted distinct items whole in the catalogue, as ReadItems reads them; of no items, what
// they need of every item.
std::vector<std::tuple<TId, ItemFacts>> ReadItemFacts(const std::vector<TId>& itemIds)
{
    if (itemIds.empty() || ReadsWholeCatalogue(itemIds))
        return SelectAllBinary<TId, ItemFacts>("select D.Id,A.WordType,U.Time from %s", Sql::Trusted(CatalogueJoin));
    std::vector<std::tuple<TId, ItemFacts>> facts;
    ForEachChunk(itemIds, [&](const std::vector<TId>& chunk) {
        for (const auto& row : SelectAll<TId, ItemFacts>("select D.Id,A.WordType,U.Time from %s where D.Id in "
                                                         "(%s) and %s",
                                                         Sql::Trusted(ItemTables), chunk, Sql::Trusted(ItemJoin)))
            facts.push_back(row);
    });
    return facts;
}

// Reads the lines with their documents, orders, batches and labour, and follows them back through their batches to
// the receipt lines and the orders that made them, taking in every line of each order reached, until nothing new is
// found. Each line is read once, in the pass that reaches it. Lines given by a condition are read first, and become
// the given ones.
void TraceAndLoad(SettlementInput& input, const std::optional<GivenLines>& givenBy, const SettlementProgress& progress)
{
    const OneMoment moment;
    std::unordered_set<TId> visited(input.Given.begin(), input.Given.end());
    std::unordered_set<TId> orders;
    std::unordered_set<TId> batches;
    std::vector<TId> frontier(visited.begin(), visited.end());
    std::vector<LineRow> rows;
    std::vector<TId> next;
    std::vector<TId> newOrders;
    const auto take = [&](const LineRow& row, const TraceRow& trace) {
        rows.push_back(row);
        if (trace.SourceLineId > 0 && visited.insert(trace.SourceLineId).second) {
            // A source of no order whose batch is its own leads nowhere and settles nothing, as it is not given:
            // only its batch is needed, and the line is not read.
            if (trace.CommisionId == 0 && (trace.SourceBatchId == 0 || trace.SourceBatchLineId == trace.SourceLineId)) {
                if (trace.SourceBatchId > 0)
                    batches.insert(trace.SourceBatchId);
            } else {
                next.push_back(trace.SourceLineId);
            }
        }
        if (trace.CommisionId > 0 && orders.insert(trace.CommisionId).second)
            newOrders.push_back(trace.CommisionId);
        if (trace.BatchId > 0)
            batches.insert(trace.BatchId);
    };
    const auto takeLine = [&](TId line) {
        if (visited.insert(line).second)
            next.push_back(line);
    };
    // The card lines of the new orders, the lines that correct them and every line of the orders' documents.
    const auto takeOrderLines = [&] {
        const std::vector<TId> chosen = DistinctIds(std::move(newOrders));
        newOrders.clear();
        // The lines of many orders' documents are read beside their card lines.
        const auto readDocumentLines = [chosen] {
            std::vector<TId> lines;
            ReadAmong<TId, TId>(chosen, "M.CommisionId",
                                Sql("select M.CommisionId,F.Id from documentcommision M"
                                    " straight_join flow F on F.DocumentId=M.DocumentId"),
                                [&](const auto& row) { lines.push_back(std::get<1>(row)); });
            return lines;
        };
        auto documentLines = chosen.size() >= 2 * ChunkSize ? ReadBeside(readDocumentLines)
                                                            : std::async(std::launch::deferred, readDocumentLines);
        std::vector<TId> cardLines;
        ReadAmong<TId, TId>(chosen, "CommisionId", Sql("select CommisionId,FlowId from commisioncontent"),
                            [&](const auto& row) { cardLines.push_back(std::get<1>(row)); });
        cardLines = DistinctIds(std::move(cardLines));
        // A card line that is gone is not found when it is read.
        visited.reserve(visited.size() + cardLines.size());
        for (const TId line : cardLines)
            takeLine(line);
        ReadAmong<TId, TId>(cardLines, "ReferenceId", Sql("select ReferenceId,Id from flow"),
                            [&](const auto& row) { takeLine(std::get<1>(row)); });
        const std::vector<TId> documentLineIds = documentLines.get();
        visited.reserve(visited.size() + documentLineIds.size());
        for (const TId line : documentLineIds)
            takeLine(line);
    };

    // What the rows show of the given lines' items is read beside the rest of the trace, once the first pass has
    // read those lines; a few items are read after it in place.
    std::future<std::vector<ItemRow>> givenItemsBeside;
    std::vector<TId> givenItems;
    const auto readGivenItems = [&] {
        givenItems = DistinctIds(rows, &LineRow::ItemId);
        const auto read = [ids = givenItems] { return ReadItems(ids); };
        givenItemsBeside =
            givenItems.size() >= 2 * ChunkSize ? ReadBeside(read) : std::async(std::launch::deferred, read);
    };
    // Lines of so many items that the whole catalogue will be read have it read beside the rest of the trace. The
    // lines are counted after each of the first two passes, which read most of them.
    std::future<std::vector<std::tuple<TId, ItemFacts>>> factsBeside;
    int itemCounts = 0;
    const auto readFactsBeside = [&] {
        if (factsBeside.valid() || ++itemCounts > 2)
            return;
        // The catalogue is counted only once the lines have more items than are read by key in one chunk.
        std::size_t enough = ChunkSize;
        bool counted = false;
        std::unordered_set<TId> seen;
        for (const LineRow& row : rows) {
            if (!seen.insert(row.ItemId).second || seen.size() <= enough)
                continue;
            if (!std::exchange(counted, true)) {
                enough = std::max(ChunkSize, CatalogueSize() / 4);
                if (seen.size() <= enough)
                    continue;
            }
            factsBeside = ReadBeside([] { return ReadItemFacts({}); });
            return;
        }
    };

    TraceReader reader;
    int pass = 0;
    if (givenBy) {
        const std::vector<FlowRow> lines = ReadGivenLines(*givenBy);
        Report(progress, 10);
        rows.reserve(lines.size());
        input.Given.reserve(lines.size());
        reader.Rows(lines, [&](const LineRow& row, const TraceRow& trace) {
            visited.insert(row.Id);
            input.Given.push_back(row.Id);
            take(row, trace);
        });
        Report(progress, 20);
        // A source that is given itself was not known to be given when it was reached.
        std::ranges::sort(input.Given);
        std::erase_if(next, [&](TId line) { return std::ranges::binary_search(input.Given, line); });
        readGivenItems();
        readFactsBeside();
        takeOrderLines();
        frontier = std::move(next);
        next.clear();
        pass = 1;
    }
    // The labour of many lines to be read is read beside them, by the lines' own ids; that of corrections and of
    // the other lines is read after the trace.
    std::unordered_map<TId, LabourRow> labour;
    std::vector<std::vector<TId>> labourRead;
    while (!frontier.empty()) {
        // In id order, so that each chunk reads neighbouring rows.
        frontier = DistinctIds(std::move(frontier));
        std::future<std::unordered_map<TId, LabourRow>> labourBeside;
        if (frontier.size() >= 2 * ChunkSize) {
            labourBeside = ReadBeside([&frontier] { return ReadLabour(frontier); });
            labourRead.push_back(frontier);
        }
        if (frontier.size() <= ChunkSize) {
            // A few lines cost the server little to join through their batches, and one statement is quicker.
            for (const auto& [row, trace] : SelectAll<LineRow, TraceRow>(TraceSelect(Sql("F.Id in (%s)", frontier))))
                take(row, trace);
        } else {
            std::vector<FlowRow> lines;
            lines.reserve(frontier.size());
            ReadAmong<FlowRow>(frontier, "F.Id", Sql("select %s from flow F", Sql::Trusted(FlowColumns)),
                               [&](const FlowRow& line) { lines.push_back(line); });
            Report(progress, std::min(80, 20 * pass + 10));
            rows.reserve(rows.size() + lines.size());
            reader.Rows(lines, take);
        }
        Report(progress, std::min(80, 20 * pass + 20));
        if (labourBeside.valid())
            labour.merge(labourBeside.get());
        if (!givenItemsBeside.valid())
            readGivenItems();
        readFactsBeside();
        takeOrderLines();
        frontier = std::move(next);
        next.clear();
        ++pass;
    }
    std::ranges::sort(input.Given);

    // Beside the orders, batches and items, and so also of the lines whose item turns out to be measured in no time,
    // which take none.
    std::vector<TId> labourIds;
    for (const LineRow& row : rows)
        if (row.LabourLineId != 0 && std::ranges::none_of(labourRead, [&](const std::vector<TId>& read) {
                return std::ranges::binary_search(read, row.LabourLineId);
            }))
            labourIds.push_back(row.LabourLineId);
    // A short list is read in place, as a second connection costs more than it saves.
    labourIds = DistinctIds(std::move(labourIds));
    const bool manyLabourLines = labourIds.size() >= 2 * ChunkSize;
    const auto readLabour = [labourIds = std::move(labourIds)] { return ReadLabour(labourIds); };
    auto labourBeside = manyLabourLines ? ReadBeside(readLabour) : std::async(std::launch::deferred, readLabour);

    const std::vector<TId> orderIds = DistinctIds(std::vector<TId>(orders.begin(), orders.end()));
    input.Orders.reserve(orderIds.size());
    ReadAmong<TId, TQuantity>(orderIds, "Id", Sql("select Id,Count from commision"),
                              [&](const auto& row) { input.Orders[std::get<0>(row)] = std::get<1>(row); });
    // Only the stock needs what is left of a batch's delivery; the others need the batches alone.
    if (!input.StockMode)
        for (const TId batch : batches)
            input.Batches[batch] = {};
    const std::vector<TId> batchIds =
        input.StockMode ? DistinctIds(std::vector<TId>(batches.begin(), batches.end())) : std::vector<TId>{};
    ReadAmong<TId, TId, TMoney>(
        batchIds, "D.Id",
        Sql("select D.Id,T.VocabularyId,T.Price from detail D left join content T on T.Id=D.ContentId"),
        [&](const auto& row) {
            input.Batches[std::get<0>(row)] = {std::get<1>(row), std::get<2>(row)};
        });
    Report(progress, 85);

    // Each item once: what the lines need of it, and what the rows show of those of the given lines. A line whose item
    // is not whole in the catalogue is left out.
    const std::vector<TId> itemIds = DistinctIds(rows, &LineRow::ItemId);
    const IdPositions itemAt(itemIds);
    std::vector<std::optional<ItemFacts>> facts(itemIds.size());
    for (const auto& [id, fact] : factsBeside.valid() ? factsBeside.get() : ReadItemFacts(itemIds))
        if (const qsizetype at = itemAt.Of(id); at >= 0)
            facts[at] = fact;
    if (givenItemsBeside.valid())
        for (const ItemRow& item : givenItemsBeside.get())
            if (std::ranges::binary_search(givenItems, item.Id))
                input.Items[item.Id] = item.Item();
    Report(progress, 90);

    labour.merge(labourBeside.get());

    input.Lines.reserve(rows.size());
    for (const LineRow& row : rows) {
        const std::optional<ItemFacts>& item = facts[itemAt.Of(row.ItemId)];
        if (!item)
            continue;
        SettlementLine line{.Id = row.Id,
                            .ItemId = row.ItemId,
                            .Kind = item->Kind,
                            .DocType = row.DocType,
                            .HasDocument = row.HasDocument != 0,
                            .Correction = row.Correction == 1,
                            .CommisionId = row.CommisionId,
                            .SourceBatchId = row.SourceBatchId,
                            .Count = row.Count,
                            .Price = row.Price};
        if (row.LabourLineId != 0 && item->UnitTime != 0)
            if (const auto found = labour.find(row.LabourLineId); found != labour.end()) {
                const qint64 sign = line.Correction ? -1 : 1;
                line.WorkValue = sign * found->second.Value;
                line.WorkCount =
                    sign * static_cast<TQuantity>(std::llround(1000.0 * static_cast<double>(found->second.Time) /
                                                               static_cast<double>(item->UnitTime)));
            }
        input.Lines.push_back(line);
    }
}

SettlementResult Settle(std::vector<TId> given, TPairArray stock, bool stockMode, const SettlementProgress& progress)
{
    if (given.empty())
        return {};
    given = DistinctIds(std::move(given));
    SettlementInput input{.Given = std::move(given), .Stock = std::move(stock), .StockMode = stockMode};
    TraceAndLoad(input, std::nullopt, progress);
    SettlementResult result = SettleCosts(input);
    Report(progress, 100);
    return result;
}

// The lines of the documents that the condition on `document Q` and `stock S` chooses.
SettlementResult SettleDocuments(const Sql& documents, const SettlementProgress& progress)
{
    SettlementInput input;
    TraceAndLoad(input, GivenLines{documents}, progress);
    if (input.Given.empty())
        return {};
    SettlementResult result = SettleCosts(input);
    Report(progress, 100);
    return result;
}

} // namespace

SettlementResult LoadSalesSettlement(TDay from, TDay to, const SettlementProgress& progress)
{
    const OneMoment moment;
    // The net invoiced per item, read beside the settlement from the invoices of the period, whose lines are then
    // found by their key; the server would rather read every line of each item.
    auto netsBeside = ReadBeside([from, to] {
        return SelectAll<TId, TMoney>(
            "select T.VocabularyId,sum(100*floor(0.001*T.Count*floor(0.00001*T.Price*(1000-T.Discount)+0.5)+0.5))"
            " from invoice Q straight_join invoicecontent T on T.InvoiceId=Q.Id where %sQ.InvoiceType in (%s)"
            " group by T.VocabularyId order by T.VocabularyId",
            DatePieces("Q.RegDate", from, to),
            TInvoiceTypes{TInvoiceType::FV, TInvoiceType::FW, TInvoiceType::FE, TInvoiceType::PA});
    });
    SettlementResult result =
        SettleDocuments(Sql("%sQ.DocType in (%d,%d) and S.StockType<>%d", DatePieces("Q.RegDate", from, to),
                            TDocType::WZ, TDocType::SU, TStockType::NAR),
                        progress);
    const auto nets = netsBeside.get();
    // The items are those of the rows, and only the others are read.
    std::unordered_map<TId, SettlementItem> items;
    for (const TDataItem& row : result.Rows)
        items[row.Id] = {row.Id, row.Code, row.Name, row.Unit, row.Kind};
    std::vector<TId> unsettled;
    for (const auto& [itemId, net] : nets)
        if (!items.contains(itemId))
            unsettled.push_back(itemId);
    ForEachChunk(unsettled, [&](const std::vector<TId>& chunk) {
        for (const ItemRow& row :
             SelectAll<ItemRow>("select %s from %s where D.Id in (%s) and %s", Sql::Trusted(ItemColumns),
                                Sql::Trusted(ItemTables), chunk, Sql::Trusted(ItemJoin)))
            items[row.Id] = row.Item();
    });
    std::vector<InvoicedItem> invoiced;
    for (const auto& [itemId, net] : nets)
        if (const auto item = items.find(itemId); item != items.end())
            invoiced.push_back({item->second, net});
    MergeInvoiceNet(result, invoiced);
    return result;
}

SettlementResult LoadPeriodOutputSettlement(TDay from, TDay to, const SettlementProgress& progress)
{
    return SettleDocuments(Sql("%sQ.DocType in (%s) and S.StockType<>%d", DatePieces("Q.RegDate", from, to),
                               ReceiptTypes, TStockType::REK),
                           progress);
}

SettlementResult LoadOrderIssueSettlement(const TDatabaseIdArray& commisionIds, const SettlementProgress& progress)
{
    if (commisionIds.empty())
        return {};
    return Settle(OrderLines(commisionIds, false), {}, false, progress);
}

SettlementResult LoadOrderOutputSettlement(const TDatabaseIdArray& commisionIds, const SettlementProgress& progress)
{
    const OneMoment moment;
    if (commisionIds.empty())
        return {};
    return Settle(OrderLines(commisionIds, true), {}, false, progress);
}

SettlementResult LoadStockSettlement(const TDatabaseIdArray& stockIds, const SettlementProgress& progress)
{
    const OneMoment moment;
    if (stockIds.empty())
        return {};
    // What is left of each batch, by the batch of the line that created it, with the first of those lines. That
    // line's own batch is nearly always the one it created, which the index of the lines' batches tells without
    // reading the line; only the other lines are read. Many contents are read in parts of their ids at once.
    const auto range = SelectOne<TId, TId>("select min(Id),max(Id) from content where StockId in (%s)", stockIds)
                           .value_or(std::tuple<TId, TId>{});
    const auto [firstContent, lastContent] = range;
    const int parts = lastContent - firstContent < TId(2 * ChunkSize) ? 1 : ReadParts;
    std::vector<std::tuple<TId, TId, TQuantity>> left;
    for (const auto& part : ReadInParts(parts, Readers, [&](int part) {
             const TId from = firstContent + (lastContent - firstContent + 1) * part / parts;
             const TId to = firstContent + (lastContent - firstContent + 1) * (part + 1) / parts - 1;
             return SelectAllBinary<TId, TId, TQuantity>(
                 "select D.Id,D.FlowId,D.Count from content T straight_join detail D on D.ContentId=T.Id"
                 " where T.StockId in (%s) and T.Id between %d and %d and D.Count>0",
                 stockIds, from, to);
         }))
        left.insert(left.end(), part.begin(), part.end());
    std::vector<TId> batchIds;
    for (const auto& [batch, line, count] : left)
        batchIds.push_back(batch);
    std::unordered_map<TId, TId> batchOfLine;
    ReadAmong<TId, TId>(DistinctIds(std::move(batchIds)), "DetailId", Sql("select DetailId,Id from flow"),
                        [&](const auto& row) { batchOfLine[std::get<1>(row)] = std::get<0>(row); });
    std::vector<TId> others;
    for (const auto& [batch, line, count] : left)
        if (!batchOfLine.contains(line))
            others.push_back(line);
    ReadAmong<TId, TId>(DistinctIds(std::move(others)), "Id", Sql("select Id,DetailId from flow"),
                        [&](const auto& row) { batchOfLine[std::get<0>(row)] = std::get<1>(row); });
    std::map<TId, std::pair<TId, TQuantity>> byBatch; // the first line and the count left
    for (const auto& [batch, line, count] : left)
        if (const auto found = batchOfLine.find(line); found != batchOfLine.end()) {
            auto [entry, added] = byBatch.try_emplace(found->second, line, 0);
            entry->second.first = std::min(entry->second.first, line);
            entry->second.second += count;
        }
    std::vector<TId> lines;
    TPairArray stock;
    for (const auto& [batch, entry] : byBatch) {
        lines.push_back(entry.first);
        stock.push_back({batch, entry.second});
    }
    return Settle(std::move(lines), std::move(stock), true, progress);
}
