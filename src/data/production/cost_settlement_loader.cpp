#include "data/production/cost_settlement_loader.h"

#include "core/item_code.h"
#include "core/sql/sql.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::size_t ChunkSize = 5'000;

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
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

struct TraceRow {
    TId SourceLineId = 0;
    TId CommisionId = 0;
    TId BatchId = 0;
};

struct LineRow {
    TId Id = 0;
    TId ItemId = 0;
    qint64 Kind = 0;
    qint64 HasDocument = 0;
    TDocType DocType = TDocType::BZ;
    qint64 Correction = 0;
    TId CommisionId = 0;
    TId SourceBatchId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId LabourLineId = 0; // of a labour line: the line whose labour record it carries
    qint64 UnitTime = 0;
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

    SettlementItem Item() const { return {Id, BuildIndexCode(A, B, C, D), Name, Unit, static_cast<int>(Kind)}; }
};

const char* ItemColumns = "D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,U.Code,A.WordType";
const char* ItemTables = "unit U,vocabulary1 A,vocabulary2 B,vocabulary3 C,vocabulary4 D";
const char* ItemJoin = "C.Id=D.Parent and B.Id=C.Parent and A.Id=B.Parent and U.Id=D.UnitId";

// Reads the lines with their documents, orders, batches and labour, and follows them back through their batches to
// the receipt lines and the orders that made them, taking in every line of each order reached, until nothing new is
// found. Each line is read once, in the pass that reaches it.
void TraceAndLoad(SettlementInput& input, const SettlementProgress& progress)
{
    std::unordered_set<TId> visited(input.Given.begin(), input.Given.end());
    std::unordered_set<TId> orders;
    std::unordered_set<TId> batches;
    std::vector<TId> frontier(visited.begin(), visited.end());
    std::vector<LineRow> rows;
    rows.reserve(frontier.size() * 2);
    int pass = 0;
    while (!frontier.empty()) {
        std::vector<TId> next;
        std::vector<TId> newOrders;
        ForEachChunk(frontier, [&](const std::vector<TId>& chunk) {
            // The source of a line is the receipt line that created its batch, or the line itself without a batch.
            for (const auto& [row, trace] : SelectAll<LineRow, TraceRow>(
                     "select F.Id,F.VocabularyId,A.WordType,Q.Id is not null,Q.DocType,Q.Corect,M.CommisionId,Z.Id,"
                     "F.Count,F.Price,if(Q.DocType=%d,if(Q.Corect=1,F.ReferenceId,F.Id),0),U.Time,"
                     "if(L.Id is null,F.Id,Y.Id),if(L.Id is null,M.CommisionId,MS.CommisionId),L.Id"
                     " from unit U,vocabulary1 A,vocabulary2 B,vocabulary3 C,vocabulary4 D,flow F"
                     " left join detail L on L.Id=F.DetailId left join flow Y on Y.Id=L.FlowId"
                     " left join detail Z on Z.Id=Y.DetailId left join document Q on Q.Id=F.DocumentId"
                     " left join documentcommision M on M.DocumentId=Q.Id"
                     " left join documentcommision MS on MS.DocumentId=Y.DocumentId"
                     " where F.Id in (%s) and D.Id=F.VocabularyId and %s",
                     TDocType::RPN, chunk, Sql::Trusted(ItemJoin))) {
                rows.push_back(row);
                if (trace.SourceLineId > 0 && visited.insert(trace.SourceLineId).second)
                    next.push_back(trace.SourceLineId);
                if (trace.CommisionId > 0 && orders.insert(trace.CommisionId).second)
                    newOrders.push_back(trace.CommisionId);
                if (trace.BatchId > 0)
                    batches.insert(trace.BatchId);
            }
        });
        ForEachChunk(newOrders, [&](const std::vector<TId>& chunk) {
            const auto take = [&](const std::vector<TId>& lines) {
                for (const TId line : lines)
                    if (visited.insert(line).second)
                        next.push_back(line);
            };
            take(SelectAll<TId>("select F.Id from flow F,commisioncontent T where T.CommisionId in (%s)"
                                " and F.Id=T.FlowId",
                                chunk));
            take(SelectAll<TId>("select F.Id from flow F,commisioncontent T where T.CommisionId in (%s)"
                                " and F.ReferenceId=T.FlowId",
                                chunk));
            take(SelectAll<TId>("select F.Id from flow F,documentcommision M where M.CommisionId in (%s)"
                                " and F.DocumentId=M.DocumentId",
                                chunk));
        });
        frontier = std::move(next);
        Report(progress, std::min(80, 20 * ++pass));
    }

    const std::vector<TId> orderIds(orders.begin(), orders.end());
    ForEachChunk(orderIds, [&](const std::vector<TId>& chunk) {
        for (const auto& [id, count] :
             SelectAll<TId, TQuantity>("select Id,Count from commision where Id in (%s)", chunk))
            input.Orders[id] = count;
    });
    const std::vector<TId> batchIds(batches.begin(), batches.end());
    ForEachChunk(batchIds, [&](const std::vector<TId>& chunk) {
        for (const auto& [id, itemId, price] :
             SelectAll<TId, TId, TMoney>("select D.Id,T.VocabularyId,T.Price from detail D"
                                         " left join content T on T.Id=D.ContentId where D.Id in (%s)",
                                         chunk))
            input.Batches[id] = {itemId, price};
    });
    Report(progress, 90);

    // Labour is read per line and summed, so that shift breaks (which belong to no line) and a line's several
    // records never repeat it.
    std::vector<TId> labourIds;
    for (const LineRow& row : rows)
        if (row.LabourLineId != 0 && row.UnitTime != 0)
            labourIds.push_back(row.LabourLineId);
    std::ranges::sort(labourIds);
    labourIds.erase(std::unique(labourIds.begin(), labourIds.end()), labourIds.end());
    std::unordered_map<TId, LabourRow> labour;
    ForEachChunk(labourIds, [&](const std::vector<TId>& chunk) {
        for (const LabourRow& row : SelectAll<LabourRow>("select FlowId,sum(Time),sum(floor(Time*WorkPrice/3600+0.5))"
                                                         " from operationout where FlowId in (%s) group by FlowId",
                                                         chunk))
            labour[row.FlowId] = row;
    });

    input.Lines.reserve(rows.size());
    for (const LineRow& row : rows) {
        SettlementLine line{.Id = row.Id,
                            .ItemId = row.ItemId,
                            .Kind = static_cast<int>(row.Kind),
                            .DocType = row.DocType,
                            .HasDocument = row.HasDocument != 0,
                            .Correction = row.Correction == 1,
                            .CommisionId = row.CommisionId,
                            .SourceBatchId = row.SourceBatchId,
                            .Count = row.Count,
                            .Price = row.Price};
        if (row.LabourLineId != 0 && row.UnitTime != 0)
            if (const auto found = labour.find(row.LabourLineId); found != labour.end()) {
                const qint64 sign = line.Correction ? -1 : 1;
                line.WorkValue = sign * found->second.Value;
                line.WorkCount =
                    sign * static_cast<TQuantity>(std::llround(1000.0 * static_cast<double>(found->second.Time) /
                                                               static_cast<double>(row.UnitTime)));
            }
        input.Lines.push_back(line);
    }
}

void LoadItems(SettlementInput& input)
{
    std::unordered_set<TId> itemIds;
    const std::unordered_set<TId> given(input.Given.begin(), input.Given.end());
    for (const SettlementLine& line : input.Lines)
        if (given.contains(line.Id))
            itemIds.insert(line.ItemId);
    const std::vector<TId> ids(itemIds.begin(), itemIds.end());
    ForEachChunk(ids, [&](const std::vector<TId>& chunk) {
        for (const ItemRow& row :
             SelectAll<ItemRow>("select %s from %s where D.Id in (%s) and %s", Sql::Trusted(ItemColumns),
                                Sql::Trusted(ItemTables), chunk, Sql::Trusted(ItemJoin)))
            input.Items[row.Id] = row.Item();
    });
}

SettlementResult Settle(std::vector<TId> given, std::vector<StockPair> stock, bool stockMode,
                        const SettlementProgress& progress)
{
    if (given.empty())
        return {};
    std::ranges::sort(given);
    given.erase(std::unique(given.begin(), given.end()), given.end());
    SettlementInput input{.Given = std::move(given), .Stock = std::move(stock), .StockMode = stockMode};
    TraceAndLoad(input, progress);
    LoadItems(input);
    SettlementResult result = SettleCosts(input);
    Report(progress, 100);
    return result;
}

} // namespace

SettlementResult LoadSalesSettlement(TDay from, TDay to, const SettlementProgress& progress)
{
    std::vector<TId> lines =
        SelectAll<TId>("select F.Id from stock S,document Q,flow F where Q.DocType in (%d,%d)"
                       " and %sF.DocumentId=Q.Id and S.Id=Q.StockId and S.StockType<>%d",
                       TDocType::WZ, TDocType::SU, DatePieces("Q.RegDate", from, to), TStockType::NAR);
    SettlementResult result = Settle(std::move(lines), {}, false, progress);
    std::vector<InvoicedItem> invoiced;
    for (const auto& [item, net] : SelectAll<ItemRow, TMoney>(
             "select %s,sum(100*floor(0.001*T.Count*floor(0.00001*T.Price*(1000-T.Discount)+0.5)+0.5))"
             " from %s,invoice Q,invoicecontent T where Q.InvoiceType in (%s) and %sT.InvoiceId=Q.Id"
             " and D.Id=T.VocabularyId and %s group by D.Id order by D.Id",
             Sql::Trusted(ItemColumns), Sql::Trusted(ItemTables),
             TInvoiceTypes{TInvoiceType::FV, TInvoiceType::FW, TInvoiceType::FE, TInvoiceType::PA},
             DatePieces("Q.RegDate", from, to), Sql::Trusted(ItemJoin)))
        invoiced.push_back({item.Item(), net});
    MergeInvoiceNet(result, invoiced);
    return result;
}

SettlementResult LoadPeriodOutputSettlement(TDay from, TDay to, const SettlementProgress& progress)
{
    return Settle(SelectAll<TId>("select F.Id from stock S,document Q,flow F where Q.DocType in (%s) and %s"
                                 "S.Id=Q.StockId and S.StockType<>%d and F.DocumentId=Q.Id",
                                 ReceiptTypes, DatePieces("Q.RegDate", from, to), TStockType::REK),
                  {}, false, progress);
}

SettlementResult LoadOrderIssueSettlement(const TDatabaseIdArray& commisionIds, const SettlementProgress& progress)
{
    if (commisionIds.empty())
        return {};
    return Settle(OrderLines(commisionIds, false), {}, false, progress);
}

SettlementResult LoadOrderOutputSettlement(const TDatabaseIdArray& commisionIds, const SettlementProgress& progress)
{
    if (commisionIds.empty())
        return {};
    return Settle(OrderLines(commisionIds, true), {}, false, progress);
}

SettlementResult LoadStockSettlement(const TDatabaseIdArray& stockIds, const SettlementProgress& progress)
{
    if (stockIds.empty())
        return {};
    std::vector<TId> lines;
    std::vector<StockPair> stock;
    for (const auto& [line, batch, count] :
         SelectAll<TId, TId, TQuantity>("select min(F.Id),F.DetailId,sum(D.Count) from content T,detail D,flow F"
                                        " where T.StockId in (%s) and D.ContentId=T.Id and D.Count>0 and F.Id=D.FlowId"
                                        " group by F.DetailId",
                                        stockIds)) {
        lines.push_back(line);
        stock.push_back({batch, count});
    }
    return Settle(std::move(lines), std::move(stock), true, progress);
}
