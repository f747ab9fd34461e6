#include "analysis/orders/order_line_reads.h"

std::unordered_map<TId, ItemLabel> LoadFittingLabels(const TDatabaseIdArray& items, const QString& mask)
{
    std::unordered_map<TId, ItemLabel> labels;
    if (items.empty())
        return labels;
    labels.reserve(items.size());
    for (ItemLabel& label : SelectAll<ItemLabel>("select %s from %s where %s and %s", ItemLabelColumns(), ItemTables(),
                                                 AmongIds("D.Id", items), ItemMaskCondition(mask))) {
        const TId id = label.Id;
        labels.emplace(id, std::move(label));
    }
    return labels;
}
