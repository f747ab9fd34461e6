#include "warehouse/output/output_rules.h"

#include "core/numbers.h"
#include "data/production/production_orders.h"
#include "warehouse/frame/line_request.h"

#include <algorithm>

namespace {

TQuantity CountLeft(TQuantity allowed, const TFlowList& lines, int exceptIndex)
{
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (index != exceptIndex)
            allowed -= lines[index].Count;
    }
    return std::max<TQuantity>(allowed, 0);
}

} // namespace

TIndexKind OutputKindOf(TDocType docType)
{
    return docType == TDocType::PW || docType == TDocType::ZPW ? TIndexKind::Product : TIndexKind::SemiProduct;
}

bool IsSubcontracted(TDocType docType)
{
    return docType == TDocType::ZPP || docType == TDocType::ZPW;
}

TFlowItem OutputLine(const CommisionInfo& order, const TFlowList& lines, TMoney price)
{
    TFlowItem line = LineOfItem(order.Product, order.UnitId);
    line.Count = CountLeft(order.Remainder(), lines, NewLine);
    line.Price = price;
    return line;
}

TFlowItem WithOutputLimit(TFlowItem line, const CommisionInfo& order, const TFlowList& lines, int index, bool tolerant)
{
    line.DisposedCount = CountLeft(order.Remainder() + (tolerant ? order.Count / 4 : 0), lines, index);
    line.Count = std::min(line.Count, line.DisposedCount);
    return line;
}

TMoney OutputCostPrice(TMoney cost, TQuantity open)
{
    return open > 0 ? MulDiv(cost, QuantityScale, open) : 0;
}
