#include "warehouse/output/output_line.h"

#include "data/admin/firm_settings.h"
#include "data/costing/order_cost.h"
#include "warehouse/frame/line_dialog.h"
#include "warehouse/output/output_rules.h"

std::optional<TFlowItem> ExecuteContentPPW(const LineRequest& request)
{
    const bool atCost = GetStaticOption(TStaticKey::AutomaticReceiptPrices);
    LineRequest proposed = request;
    if (atCost) {
        const CommisionCost order = GetCommisionCost(request.Document.CommisionId).value_or(CommisionCost{});
        proposed.Line.Price = OutputCostPrice(order.Cost, order.Count - order.Done);
        proposed.Line.ZeroPriceAccepted = true;
    }
    return RunLineDialog(proposed, LineShape{.Name = "TAContentPPW",
                                             .Count = CountBlock::WithinLimit,
                                             .Price = atCost ? PriceBlock::None : PriceBlock::Typed,
                                             .ZeroPriceCaption = "Akceptuj cenę zerową",
                                             .Location = true,
                                             .Batch = true});
}
