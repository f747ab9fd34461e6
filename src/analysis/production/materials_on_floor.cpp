#include "analysis/production/materials_on_floor.h"

#include "core/numbers.h"

#include <unordered_map>

namespace {

// A conversion without its figures counts one for one.
void Normalise(FloorIssue& issue)
{
    if (issue.Nominator <= 0 || issue.Denominator <= 0)
        issue.Nominator = issue.Denominator = 1;
}

} // namespace

std::vector<FloorMaterial> MaterialsOnFloor(const std::vector<FloorOrder>& orders,
                                            const std::vector<FloorRequirement>& requirements,
                                            std::vector<FloorIssue> issues)
{
    for (FloorIssue& issue : issues)
        Normalise(issue);
    // The issues of each requirement item, in their order, from the first not used up yet: those before it are.
    struct Queue {
        std::vector<FloorIssue*> Issues;
        size_t First = 0;
    };
    std::unordered_map<TId, Queue> issuesOf;
    for (FloorIssue& issue : issues)
        issuesOf[issue.RequestItemId].Issues.push_back(&issue);
    std::unordered_map<TId, std::vector<const FloorRequirement*>> requirementsOf;
    for (const FloorRequirement& requirement : requirements)
        requirementsOf[requirement.CommisionId].push_back(&requirement);
    for (const FloorOrder& order : orders) {
        if (order.Produced <= 0 || order.Ordered <= 0)
            continue;
        for (const FloorRequirement* requirement : requirementsOf[order.Id]) {
            TQuantity consumed = RoundDiv(Wide(requirement->Count) * order.Produced, order.Ordered);
            const auto found = issuesOf.find(requirement->ItemId);
            if (found == issuesOf.end())
                continue;
            Queue& queue = found->second;
            for (; queue.First < queue.Issues.size() && consumed > 0; ++queue.First) {
                FloorIssue* issue = queue.Issues[queue.First];
                if (Wide(issue->Count) * issue->Nominator <= Wide(consumed) * issue->Denominator) {
                    consumed -= MulDiv(issue->Count, issue->Nominator, issue->Denominator);
                    issue->Count = 0;
                } else {
                    issue->Count -= MulDiv(consumed, issue->Denominator, issue->Nominator);
                    consumed = 0;
                    break; // the issue is not used up
                }
            }
        }
    }
    std::vector<FloorMaterial> materials;
    std::unordered_map<TId, size_t> indexOf;
    for (const FloorIssue& issue : issues) {
        if (issue.Count == 0)
            continue;
        const auto [at, added] = indexOf.try_emplace(issue.ItemId, materials.size());
        if (added)
            materials.push_back({.ItemId = issue.ItemId});
        FloorMaterial& material = materials[at->second];
        material.Count += issue.Count;
        material.Value += MulDiv(issue.Count, issue.Price, QuantityScale);
    }
    return materials;
}

std::vector<FloorProduct> ProductsOnFloor(const std::vector<FloorOrder>& orders)
{
    std::vector<FloorProduct> products;
    std::unordered_map<TId, size_t> indexOf;
    for (const FloorOrder& order : orders) {
        if (order.ProductId <= 0)
            continue;
        const auto [at, added] = indexOf.try_emplace(order.ProductId, products.size());
        if (added)
            products.push_back({.ItemId = order.ProductId});
        products[at->second].Count += order.Ordered - order.Produced;
    }
    return products;
}
