#include "data/orders/order_lines.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"

#include <map>

namespace {

TFlowList OpenLines(const std::vector<OrderLine>& orderLines, TIndexKinds kinds)
{
    std::map<TId, OrderLine> open;
    for (const OrderLine& line : orderLines) {
        if (line.Count > line.Done)
            open[line.ItemId] = line;
    }

    TFlowList lines;
    for (const auto& [item, unitId] :
         SelectAll<ItemLabel, TId>("select %s,U.Id from %s where D.Id in (%s) and %s order by %s", ItemLabelColumns(),
                                   ItemTables(), std::views::keys(open), ItemKindCondition(kinds), ItemCodeLevels())) {
        const OrderLine& ordered = open.at(item.Id);
        TFlowItem& line = lines.emplace_back(LineOfItem(item, unitId));
        line.Count = line.DisposedCount = ordered.Count - ordered.Done;
        line.Price = ordered.Terms.Price;
        line.FromOrder = true;
    }
    return lines;
}

} // namespace

std::vector<OrderLine> LoadOrderLines(TId orderId)
{
    return SelectAll<OrderLine>(
        "select VocabularyId,Count,Done,Price,UseValut,Discount,VatId from orderrequest where OrderId=%d", orderId);
}

std::vector<OrderLine> LoadExOrderLines(TId exOrderId)
{
    std::vector<OrderLine> lines;
    for (auto [nominator, denominator, line] : SelectAll<qint64, qint64, OrderLine>(
             "select ifnull(Nominator,1),ifnull(Denominator,1),VocabularyId,Count,Done,Price "
             "from exorderrequest left join recount using (VocabularyId,UnitId) where OrderId=%d",
             exOrderId)) {
        line.Count = MulDiv(line.Count, nominator, denominator);
        line.Done = MulDiv(line.Done, nominator, denominator);
        line.Terms.Price = MulDiv(line.Terms.Price, denominator, nominator);
        lines.push_back(line);
    }
    return lines;
}

TFlowList LoadOpenOrderLines(TId orderId, TIndexKinds kinds)
{
    return OpenLines(LoadOrderLines(orderId), kinds);
}

TFlowList LoadOpenExOrderLines(TId exOrderId, TIndexKinds kinds)
{
    return OpenLines(LoadExOrderLines(exOrderId), kinds);
}
