#include "data/orders/purchase_list.h"

#include "core/numbers.h"
#include "data/orders/order_quantity.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace {

// Keeps the items in the order of their first appearance.
class NeedList {
public:
    void Add(TId itemId, TQuantity count)
    {
        const auto [found, added] = m_index.try_emplace(itemId, m_needs.size());
        if (added)
            m_needs.push_back({itemId, 0});
        m_needs[found->second].Count += count;
    }

    // Items that are not on the list are left alone.
    void Subtract(TId itemId, TQuantity count)
    {
        if (const auto found = m_index.find(itemId); found != m_index.end())
            m_needs[found->second].Count -= count;
    }

    std::vector<ItemQuantity> Missing() &&
    {
        std::erase_if(m_needs, [](const ItemQuantity& need) { return need.Count <= 0; });
        return std::move(m_needs);
    }

private:
    std::unordered_map<TId, size_t> m_index;
    std::vector<ItemQuantity> m_needs;
};

} // namespace

TQuantity ConvertedQuantity(const PurchaseLine& line)
{
    return BaseToLine(line.Count, {line.Nominator, line.Denominator});
}

TQuantity ComputeOrderQuantity(const PurchaseLine& line)
{
    return OrderedQuantity(line.Count, {line.Nominator, line.Denominator}, {line.MinValue, line.DivValue},
                           !line.UseKwant);
}

TMoney OrderedValue(const PurchaseLine& line)
{
    return MulDiv(ComputeOrderQuantity(line), line.Price, QuantityScale);
}

std::vector<bool> DuplicateLines(const PurchaseList& lines)
{
    QHash<QPair<TId, TId>, int> counts;
    for (const PurchaseLine& line : lines) {
        if (line.AgentId > 0)
            ++counts[{line.AgentId, line.VocabularyId}];
    }
    std::vector<bool> duplicates;
    duplicates.reserve(lines.size());
    for (const PurchaseLine& line : lines)
        duplicates.push_back(line.AgentId > 0 && counts.value({line.AgentId, line.VocabularyId}) > 1);
    return duplicates;
}

bool CanGenerate(const PurchaseList& lines)
{
    return !lines.empty() && std::ranges::none_of(DuplicateLines(lines), [](bool duplicate) { return duplicate; });
}

std::vector<ProposedOrder> ProposeOrders(const PurchaseList& lines)
{
    std::vector<ProposedOrder> orders;
    std::unordered_map<TId, size_t> bySupplier;
    for (const PurchaseLine& line : lines) {
        if (line.Count <= 0 || line.AgentId <= 0)
            continue;
        const auto [found, added] = bySupplier.try_emplace(line.AgentId, orders.size());
        if (added)
            orders.push_back({.AgentId = line.AgentId, .ValutId = line.ValutId});
        orders[found->second].Lines.push_back({.VocabularyId = line.VocabularyId,
                                               .Count = ComputeOrderQuantity(line),
                                               .Price = line.Price,
                                               .UnitId = line.UnitId});
    }
    return orders;
}

PurchaseList LinesLeftAfterOrders(const PurchaseList& lines)
{
    PurchaseList left;
    std::ranges::copy_if(lines, std::back_inserter(left),
                         [](const PurchaseLine& line) { return line.Count > 0 && line.AgentId <= 0; });
    return left;
}

std::vector<ItemQuantity> NetPurchaseNeeds(const PurchaseFacts& facts)
{
    NeedList needs;
    for (const ItemQuantity& required : facts.Required)
        needs.Add(required.VocabularyId, required.Count);
    for (const ItemQuantity& reserved : facts.Reserved)
        needs.Subtract(reserved.VocabularyId, reserved.Count);
    for (const ItemQuantity& minimum : facts.Minimums)
        needs.Add(minimum.VocabularyId, minimum.Count * QuantityScale);
    for (const PendingSupplyLine& pending : facts.Pending) {
        const TQuantity coming = LineToBase(pending.Count - pending.Done, {pending.Nominator, pending.Denominator});
        needs.Subtract(pending.VocabularyId, coming - pending.Reserved);
    }
    for (const ItemQuantity& free : facts.FreeStock)
        needs.Subtract(free.VocabularyId, free.Count);
    return std::move(needs).Missing();
}
