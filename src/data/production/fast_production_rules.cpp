#include "data/production/fast_production_rules.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "data/costing/order_cost.h"

Result<> CheckFastQuantity(TQuantity orderCount, TQuantity done, TQuantity quantity, bool acceptOver)
{
    if (quantity <= 0)
        return Refuse(FastQuantityMissingText);
    const TQuantity newDone = done + quantity;
    if (acceptOver && newDone > orderCount + orderCount / 4)
        return Refuse(CommisionQuantityFarExceededText);
    if (!acceptOver && newDone > orderCount)
        return Refuse(CommisionQuantityExceededText);
    return {};
}

TFlowList FastIssueLines(const std::vector<FastCardLine>& card, TQuantity orderCount, TQuantity newDone)
{
    TFlowList lines;
    for (const FastCardLine& row : card) {
        const bool whole = row.NoMul || newDone >= orderCount;
        const TQuantity due = whole ? row.Count : MulDiv(row.Count, newDone, orderCount);
        if (due <= row.Done)
            continue;
        lines.push_back({.VocabularyId = row.ItemId,
                         .Count = due - row.Done,
                         .RequestId = row.RequestId,
                         .RequirementItemId = row.ItemId,
                         .ConvertedCount = due - row.Done});
    }
    return lines;
}

TMoney FastReceiptPrice(const std::vector<FastCostLine>& lines, TQuantity quantity)
{
    using enum TDocType;
    Wide cost = 0;
    for (const FastCostLine& line : lines) {
        const Wide value = Wide(line.ActualCount) * line.Price;
        if (line.DocType == PP || line.DocType == PW)
            cost -= value;
        else if (line.Kind != TIndexKind::RawMaterial)
            continue;
        else if (CommisionChargingDocuments.Has(line.DocType))
            cost += value;
        else if (CommisionRelievingDocuments.Has(line.DocType))
            cost -= value;
    }
    return cost > 0 && quantity > 0 ? RoundDiv(cost, quantity) : 0;
}

FastReceiptKind FastReceiptKindOf(std::optional<TIndexKind> productKind, bool asWaste)
{
    const bool product = productKind == TIndexKind::Product;
    return {.DocType = product ? TDocType::PW : TDocType::PP,
            .StockType = asWaste   ? TStockType::BRA
                         : product ? TStockType::WYG
                                   : TStockType::PWY};
}
