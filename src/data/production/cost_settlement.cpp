#include "data/production/cost_settlement.h"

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

struct BatchEntry {
    TId ItemId = 0;
    TMoney Price = 0;
    TQuantity Basis = 0; // the quantity to which its costs refer
    std::array<double, CostColumns> Cost{};
};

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
void CountGivenLines(const SettlementInput& input, const std::unordered_set<TId>& given, SettlementResult& result,
                     std::unordered_map<TId, std::size_t>& rowOf)
{
    std::vector<const SettlementLine*> lines;
    for (const SettlementLine& line : input.Lines)
        if (given.contains(line.Id) && input.Items.contains(line.ItemId))
            lines.push_back(&line);
    std::ranges::stable_sort(lines, {}, &SettlementLine::ItemId);
    for (const SettlementLine* line : lines) {
        if (result.Rows.empty() || result.Rows.back().Id != line->ItemId) {
            const SettlementItem& item = input.Items.at(line->ItemId);
            result.Rows.push_back(
                {.Id = item.Id, .Code = item.Code, .Name = item.Name, .Unit = item.Unit, .Kind = item.Kind});
            rowOf[item.Id] = result.Rows.size() - 1;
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
    const std::unordered_set<TId> given(input.Given.begin(), input.Given.end());
    std::unordered_map<TId, std::size_t> rowOf;
    CountGivenLines(input, given, result, rowOf);

    std::unordered_map<TId, OrderEntry> orders;
    for (const auto& [id, planned] : input.Orders)
        orders[id].Planned = planned;
    std::unordered_map<TId, BatchEntry> batches;
    for (const auto& [id, batch] : input.Batches)
        batches[id] = {.ItemId = batch.ItemId, .Price = batch.Price};

    // In the order of registration: an order passes on, at each receipt, what was settled on it before.
    std::vector<const SettlementLine*> lines;
    lines.reserve(input.Lines.size());
    for (const SettlementLine& line : input.Lines)
        if (line.HasDocument && IsSettledDocType(line.DocType))
            lines.push_back(&line);
    std::ranges::sort(lines, {}, &SettlementLine::Id);

    for (const SettlementLine* line : lines) {
        const auto orderIt = orders.find(line->CommisionId);
        OrderEntry* order = orderIt == orders.end() ? nullptr : &orderIt->second;
        const auto batchIt = batches.find(line->SourceBatchId);
        BatchEntry* batch = batchIt == batches.end() ? nullptr : &batchIt->second;
        TDataItem* row = nullptr;
        if (given.contains(line->Id))
            if (const auto found = rowOf.find(line->ItemId); found != rowOf.end())
                row = &result.Rows[found->second];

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
            if (const auto found = batches.find(pair.BatchId); found != batches.end())
                pairsOfItem[found->second.ItemId].push_back(&pair);
        for (TDataItem& row : result.Rows) {
            row.Count = 0;
            row.Value = 0;
            row.Cost = {};
            for (const StockPair* pair : pairsOfItem[row.Id]) {
                const BatchEntry& batch = batches.at(pair->BatchId);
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
