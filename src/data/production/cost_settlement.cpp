#include "data/production/cost_settlement.h"

#include "core/sql/id_stretch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TDocTypes ReturnTypes{TDocType::WZZ, TDocType::PZZ, TDocType::ZW, TDocType::ZWR, TDocType::PO};
constexpr TDocTypes ReceiptTypes{TDocType::PP, TDocType::PW, TDocType::ZPP, TDocType::ZPW};
constexpr TDocTypes SettledTypes = TDocTypes::Range(TDocType::PZ, TDocType::PO) |
                                   TDocTypes{TDocType::PK, TDocType::PP, TDocType::PW, TDocType::RWD, TDocType::RPN} |
                                   TDocTypes::Range(TDocType::RU, TDocType::REM);

// What a line's cost goes to: one of the four columns, the product's own batch, or nothing.
enum class Target { Column, Product, None };

struct Destination {
    Target To = Target::None;
    int Column = 0;
};

Destination DestinationOf(int kind)
{
    switch (static_cast<TIndexKind>(kind)) {
    case TIndexKind::RawMaterial:
    case TIndexKind::Goods:
        return {Target::Column, 0};
    case TIndexKind::Tool:
        return {Target::Column, 1};
    case TIndexKind::ExternalService:
        return {Target::Column, 2};
    case TIndexKind::Operation:
        return {Target::Column, 3};
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return {Target::Product, 0};
    default:
        return {};
    }
}

TMoney Rounded(double value)
{
    return static_cast<TMoney>(std::llround(value));
}

struct OrderEntry {
    TQuantity Planned = 0;
    TQuantity Received = 0;
    std::array<double, CostColumns> Cost{};
};
using TComList = std::vector<OrderEntry>; // by order id

struct BatchEntry {
    TId ItemId = 0;
    TMoney Price = 0;
    TQuantity Basis = 0; // the quantity to which its costs refer
    std::array<double, CostColumns> Cost{};
};
using TDetList = std::vector<BatchEntry>; // by batch id

TQuantity SignedCount(const SettlementLine& line)
{
    return IsReturnDocType(line.DocType) ? -line.Count : line.Count;
}

bool IsOperation(int kind)
{
    return kind == static_cast<int>(TIndexKind::Operation);
}

// The unit price of a batch from the first amount that reaches it; none from a quantity of 0.
void TakePrice(BatchEntry& batch, TId itemId, double amount, TQuantity count)
{
    if (batch.ItemId != 0)
        return;
    batch.ItemId = itemId;
    if (count != 0)
        batch.Price = Rounded(1000.0 * amount / static_cast<double>(count));
}

// Step 1: the given lines' quantities, values and the labour booked on them.
void CountGivenLines(const SettlementInput& input, const IdPositions& given, SettlementResult& result)
{
    // By item, and in the order of the input within an item: the lines lie in it in the order of their addresses.
    std::vector<std::pair<TId, const SettlementLine*>> lines;
    for (const SettlementLine& line : input.Lines)
        if (given.Of(line.Id) >= 0 && input.Items.contains(line.ItemId))
            lines.emplace_back(line.ItemId, &line);
    std::ranges::sort(lines);
    for (const auto& [itemId, line] : lines) {
        if (result.Rows.empty() || result.Rows.back().Id != itemId) {
            const SettlementItem& item = input.Items.at(itemId);
            result.Rows.push_back(
                {.Id = item.Id, .Code = item.Code, .Name = item.Name, .Unit = item.Unit, .Kind = item.Kind});
            if (item.Kind >= 0 && item.Kind < 64)
                result.Kinds.Add(static_cast<TIndexKind>(item.Kind));
        }
        TDataItem& row = result.Rows.back();
        TQuantity count = SignedCount(*line);
        const bool operation = IsOperation(line->Kind);
        const TMoney value = operation && line->WorkValue
                                 ? *line->WorkValue
                                 : Rounded(static_cast<double>(count) * 0.001 * static_cast<double>(line->Price));
        if (operation && line->WorkCount)
            count = *line->WorkCount;
        row.Count += count;
        row.Value += value;
        if (operation)
            row.Cost[3] += value;
    }
}

} // namespace

bool IsReturnDocType(TDocType type)
{
    return ReturnTypes.Has(type);
}

bool IsProductionReceipt(TDocType type)
{
    return ReceiptTypes.Has(type);
}

bool IsSettledDocType(TDocType type)
{
    return SettledTypes.Has(type);
}

SettlementResult SettleCosts(const SettlementInput& input)
{
    SettlementResult result;
    if (input.Given.empty())
        return result;
    const TDatabaseIdArray givenIds = DistinctIds(input.Given);
    const IdPositions given(givenIds);
    CountGivenLines(input, given, result);
    // The rows are in the order of their items.
    const IdPositions rowOf(DistinctIds(result.Rows, &TDataItem::Id));

    const TDatabaseIdArray orderIds = DistinctIds(input.Orders, [](const auto& order) { return order.first; });
    const IdPositions orderAt(orderIds);
    TComList orders(orderIds.size());
    for (const auto& [id, planned] : input.Orders)
        orders[orderAt.Of(id)].Planned = planned;
    const TDatabaseIdArray batchIds = DistinctIds(input.Batches, [](const auto& batch) { return batch.first; });
    const IdPositions batchAt(batchIds);
    TDetList batches(batchIds.size());
    for (const auto& [id, batch] : input.Batches)
        batches[batchAt.Of(id)] = {.ItemId = batch.ItemId, .Price = batch.Price};
    const auto orderOf = [&](TId id) {
        const qsizetype at = orderAt.Of(id);
        return at < 0 ? nullptr : &orders[at];
    };
    const auto batchOf = [&](TId id) {
        const qsizetype at = batchAt.Of(id);
        return at < 0 ? nullptr : &batches[at];
    };

    // In the order of registration: an order passes on, at each receipt, what was settled on it before.
    // Sorted by the ids held beside the lines, which are read once each.
    std::vector<std::pair<TId, const SettlementLine*>> lines;
    lines.reserve(input.Lines.size());
    for (const SettlementLine& line : input.Lines)
        if (line.HasDocument && IsSettledDocType(line.DocType))
            lines.emplace_back(line.Id, &line);
    std::ranges::sort(lines);

    for (const auto& [id, line] : lines) {
        OrderEntry* order = orderOf(line->CommisionId);
        BatchEntry* batch = batchOf(line->SourceBatchId);
        TDataItem* row = nullptr;
        if (given.Of(id) >= 0)
            if (const qsizetype at = rowOf.Of(line->ItemId); at >= 0)
                row = &result.Rows[at];

        Destination to = DestinationOf(line->Kind);
        if (to.To == Target::None)
            continue;
        if (to.To == Target::Product && batch == nullptr)
            to = {Target::Column, 0};

        const TQuantity q = SignedCount(*line);
        const double dq = static_cast<double>(q);
        const double g = IsOperation(line->Kind) && line->WorkValue ? static_cast<double>(*line->WorkValue)
                                                                    : dq * 0.001 * static_cast<double>(line->Price);

        if (order != nullptr) {
            if (to.To == Target::Column) {
                order->Cost[to.Column] += g;
            } else if (IsProductionReceipt(line->DocType)) {
                TakePrice(*batch, line->ItemId, g, q);
                const TQuantity remaining = order->Planned - order->Received;
                for (int i = 0; i < CostColumns; ++i) {
                    double share = 0;
                    if (q > 0)
                        // The last receipt, or one beyond the plan, takes all that is left on the order.
                        share = remaining <= q ? order->Cost[i] : dq * order->Cost[i] / static_cast<double>(remaining);
                    else if (batch->Basis != 0)
                        share = dq * batch->Cost[i] / static_cast<double>(batch->Basis);
                    batch->Cost[i] += share;
                    order->Cost[i] -= share;
                    if (row != nullptr)
                        row->Cost[i] += Rounded(share);
                }
                batch->Basis += q;
                order->Received += q;
                continue;
            } else if (batch->Basis == 0) {
                order->Cost[0] += g;
            } else {
                for (int i = 0; i < CostColumns; ++i) {
                    const double share = dq * batch->Cost[i] / static_cast<double>(batch->Basis);
                    order->Cost[i] += share;
                    batch->Cost[i] -= share;
                    if (row != nullptr)
                        row->Cost[i] += Rounded(share);
                }
                batch->Basis -= q;
                continue;
            }
        }

        if (row == nullptr || batch == nullptr)
            continue;
        if (batch->Basis == 0) {
            // Nothing settled has reached the batch: the line's own value is its cost, and later lines of the batch
            // are costed at this line's unit cost.
            const int column = to.To == Target::Column ? to.Column : 0;
            row->Cost[column] += Rounded(g);
            batch->Cost[column] += g;
            batch->Basis = q;
            TakePrice(*batch, line->ItemId, g, q);
        } else {
            for (int i = 0; i < CostColumns; ++i)
                row->Cost[i] += Rounded(dq * batch->Cost[i] / static_cast<double>(batch->Basis));
        }
    }

    if (input.StockMode) {
        std::unordered_map<TId, std::vector<const StockPair*>> pairsOfItem;
        for (const StockPair& pair : input.Stock)
            if (const BatchEntry* batch = batchOf(pair.BatchId))
                pairsOfItem[batch->ItemId].push_back(&pair);
        for (TDataItem& row : result.Rows) {
            row.Count = 0;
            row.Value = 0;
            row.Cost = {};
            for (const StockPair* pair : pairsOfItem[row.Id]) {
                const BatchEntry& batch = *batchOf(pair->BatchId);
                const double count = static_cast<double>(pair->Count);
                row.Count += pair->Count;
                row.Value += Rounded(count * 0.001 * static_cast<double>(batch.Price));
                if (batch.Basis > 0)
                    for (int i = 0; i < CostColumns; ++i)
                        row.Cost[i] += Rounded(count * batch.Cost[i] / static_cast<double>(batch.Basis));
            }
            if (row.Cost == std::array<TMoney, CostColumns>{}) {
                const Destination to = DestinationOf(row.Kind);
                row.Cost[to.To == Target::Column ? to.Column : 0] = row.Value;
            }
        }
    }
    return result;
}

void MergeInvoiceNet(SettlementResult& result, const std::vector<InvoicedItem>& invoiced)
{
    TDataList merged;
    merged.reserve(result.Rows.size() + invoiced.size());
    auto row = result.Rows.begin();
    for (const InvoicedItem& item : invoiced) {
        while (row != result.Rows.end() && row->Id < item.Item.Id)
            merged.push_back(std::move(*row++));
        if (row != result.Rows.end() && row->Id == item.Item.Id) {
            row->InvoiceNet += item.Net;
            continue;
        }
        merged.push_back({.Id = item.Item.Id,
                          .Code = item.Item.Code,
                          .Name = item.Item.Name,
                          .Unit = item.Item.Unit,
                          .InvoiceNet = item.Net,
                          .Kind = item.Item.Kind});
        if (item.Item.Kind >= 0 && item.Item.Kind < 64)
            result.Kinds.Add(static_cast<TIndexKind>(item.Item.Kind));
    }
    while (row != result.Rows.end())
        merged.push_back(std::move(*row++));
    result.Rows = std::move(merged);
}
