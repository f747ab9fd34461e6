#include "analysis/production/batch_trace_rules.h"

#include "data/items/batches.h"

#include <QSet>

namespace {

using enum TDocType;

// Issues that hand goods to a production order, whose products then carry them on.
constexpr TDocTypes IssuesToOrders{RW, RWD, RU, RZ};
// Lines that lead back on but are no origin of goods.
constexpr TDocTypes IssuesAndLabour{RW, PPN, RWD, RPN, RU, RZ};
constexpr TDocTypes ProductReceipts{PP, PW, ZPP, ZPW};
// Listed only when they took from the given batches themselves.
constexpr TDocTypes FirstPassOnly{WZZ, PZZ, PO, PP, PW, MMMinus, PB, ZPP, ZPW};

// Adds the ids that are not yet in `seen` to both.
void AddNew(TDatabaseIdArray& to, QSet<TId>& seen, TId id)
{
    if (id > 0 && !seen.contains(id)) {
        seen.insert(id);
        to.push_back(id);
    }
}

} // namespace

std::vector<TraceRow> WalkOrigin(const TDatabaseIdArray& given, bool expand, const OriginReads& reads)
{
    std::vector<TraceRow> kept;
    QSet<TId> visited(given.begin(), given.end());
    QSet<TId> expanded;
    TDatabaseIdArray frontier = given;
    bool first = true;
    bool stop = false;
    while (!frontier.empty()) {
        TDatabaseIdArray next;
        TDatabaseIdArray orders;
        for (TraceRow& row : reads.Lines(frontier)) {
            row.Given = first;
            AddNew(next, visited, row.SourceFlowId);
            const bool isProduct = !row.IsCorrection && ProductReceipts.Has(row.DocType);
            if (isProduct)
                AddNew(orders, expanded, row.CommisionId);
            const bool leadsOn = IssuesAndLabour.Has(row.DocType) || (isProduct && !first && expand);
            if (leadsOn && !row.IsCorrection)
                continue;
            row.Serial = int(kept.size()) + 1;
            kept.push_back(std::move(row));
        }
        if (!orders.empty())
            for (const TId issue : reads.OrderIssues(orders))
                AddNew(next, visited, issue);
        frontier = std::move(next);
        if (first) {
            first = false;
        } else {
            if (stop)
                break;
            stop = !expand;
        }
    }
    return kept;
}

std::vector<TraceRow> WalkForward(const TDatabaseIdArray& given, const ForwardReads& reads)
{
    std::vector<TraceRow> kept;
    QSet<TId> expanded;
    TDatabaseIdArray frontier = given;
    bool first = true;
    while (!frontier.empty()) {
        const QSet<TId> receipts(frontier.begin(), frontier.end());
        TDatabaseIdArray orders;
        for (TraceRow& row : reads.BatchLines(frontier)) {
            row.Given = first && row.MadeLot;
            const bool toOrder = !row.IsCorrection && IssuesToOrders.Has(row.DocType);
            if (toOrder)
                AddNew(orders, expanded, row.CommisionId);
            // A product's own receipt line opens each later level of the trace; other such lines on the batches of
            // products only pass goods back and forth. An issue to a closed order lives on in its products.
            const bool isLevelReceipt = row.MadeLot && receipts.contains(row.FlowId);
            const bool passesOn = !first && FirstPassOnly.Has(row.DocType) && !isLevelReceipt;
            const bool insideProducts = toOrder && row.CommisionClosed;
            if (!row.IsCorrection && (passesOn || insideProducts))
                continue;
            row.Serial = int(kept.size()) + 1;
            kept.push_back(std::move(row));
        }
        for (TraceRow& row : reads.StockLeft(frontier)) {
            row.Serial = int(kept.size()) + 1;
            kept.push_back(std::move(row));
        }
        frontier = orders.empty() ? TDatabaseIdArray{} : reads.OrderProducts(orders);
        first = false;
    }
    return kept;
}

QString WhereGoodsAre(const TraceRow& row)
{
    if (row.Given)
        return GivenMark;
    if (row.IsStock)
        return "Magazyn";
    // clang-format off
    switch (row.DocType) {
    case WZ: return "Odbiorca";
    case RW: case RWD: case RU: return "Produkcja";
    case RWN: return "Pracownik";
    case MW: return "Wydany";
    case PZL: return "Złomowany";
    case RZ: return "Kooperant";
    default: return {};
    }
    // clang-format on
}

QString ForwardBasis(const TraceRow& row)
{
    QString basis = row.Basis.Basis;
    const bool fromInvoice = !row.IsCorrection && TDocTypes{PZ, ZU, WZZ}.Has(row.DocType);
    const qsizetype gap = basis.lastIndexOf("  ");
    if (fromInvoice && gap >= 0)
        basis.replace(gap, 2, " ");
    return basis;
}

TRecordList GroupBatchReceipts(const std::vector<BatchUse>& uses)
{
    TRecordList rows;
    for (const BatchUse& use : uses) {
        if (rows.empty() || rows.back().PartId != use.Part.Id)
            rows.push_back({.PartId = use.Part.Id,
                            .StockId = use.StockId,
                            .DocumentId = use.DocumentId,
                            .PartCode = use.Part.Code,
                            .PartName = use.Part.PartName,
                            .SerialNumber = use.Part.SerialNumber,
                            .Barcode = use.Part.Barcode,
                            .DocNumber = use.DocumentText(),
                            .UseTerm = use.Part.UseTerm,
                            .RegDate = use.RegDate,
                            .DocType = use.DocType,
                            .IsCorrection = use.Corect});
        TDatabaseIdArray& ids = rows.back().FlowIds;
        if (std::ranges::find(ids, use.FlowId) == ids.end())
            ids.push_back(use.FlowId);
    }
    return rows;
}
