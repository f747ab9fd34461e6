#include "analysis/production/product_costing.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

bool ByKindThenCode(const ItemLabel& left, const ItemLabel& right)
{
    if (left.Kind != right.Kind)
        return left.Kind < right.Kind;
    return left.Code < right.Code;
}

TMoney& SumOfKind(CostSums& sums, TIndexKind kind)
{
    switch (kind) {
    case TIndexKind::Tool:
        return sums.Tools;
    case TIndexKind::ExternalService:
        return sums.Services;
    case TIndexKind::Operation:
        return sums.Operations;
    default:
        return sums.Materials;
    }
}

// One unit of the item down to the last level of its cards, its leaves priced; a leaf of 0 or less adds nothing.
Result<TMoney> UnitCost(TId itemId, const CostingData& data, const CostingChoice& choice)
{
    const Result<ExplosionList> leaves =
        Explosion({{itemId, QuantityScale}}, data.Cards, {.NetOfWaste = false, .Appended = CostedKinds(choice)});
    if (!leaves)
        return Refuse(leaves.error());
    TMoney cost = 0;
    for (const ExplosionEntry& leaf : *leaves) {
        if (leaf.Count > 0)
            cost += MulDiv(leaf.Count, data.PriceOf(leaf.VocabularyId), QuantityScale);
    }
    return cost;
}

} // namespace

TIndexKinds CostedKinds(const CostingChoice& choice)
{
    using enum TIndexKind;
    TIndexKinds kinds{RawMaterial, SemiProduct, Product, Goods};
    if (choice.Tools)
        kinds = kinds | TIndexKinds{Tool};
    if (choice.Services)
        kinds = kinds | TIndexKinds{ExternalService};
    if (choice.Operations)
        kinds = kinds | TIndexKinds{Operation};
    return kinds;
}

TMoney CostingData::PriceOf(TId itemId) const
{
    const auto price = Prices.find(itemId);
    return price == Prices.end() ? 0 : std::max<TMoney>(price->second, 0);
}

ItemLabel CostingData::LabelOf(TId itemId) const
{
    const auto label = Labels.find(itemId);
    return label == Labels.end() ? ItemLabel{.Id = itemId} : label->second;
}

Result<ProductCost> CostOfProduct(const ItemLabel& product, const CostingData& data, const CostingChoice& choice)
{
    const Result<ExplosionList> entries =
        Explosion({{product.Id, QuantityScale}}, data.Cards,
                  {.NetOfWaste = true, .AllLevels = choice.Expanded, .Appended = CostedKinds(choice)});
    if (!entries)
        return Refuse(entries.error());
    ProductCost cost{.Product = product};
    for (const ExplosionEntry& entry : *entries) {
        if (entry.Count == 0)
            continue;
        const ItemLabel item = data.LabelOf(entry.VocabularyId);
        const TMoney price = data.PriceOf(entry.VocabularyId);
        const TMoney value = MulDiv(entry.Count, price, QuantityScale);
        SumOfKind(cost.Sums, item.Kind) += value;
        cost.Components.push_back({item, entry.Count, price, value});
    }
    std::stable_sort(cost.Components.begin(), cost.Components.end(),
                     [](const CostedComponent& left, const CostedComponent& right) {
                         return ByKindThenCode(left.Item, right.Item);
                     });
    return cost;
}

TMoney MaterialNeed::Value() const
{
    return MulDiv(Count, Price, QuantityScale);
}

Result<std::vector<MaterialNeed>> BuildMaterialNeeds(const std::vector<ProductEntry>& products, const CostingData& data,
                                                     const CostingChoice& choice)
{
    ExplosionList entries;
    for (const ProductEntry& product : products)
        entries.push_back({product.Item.Id, product.Count});
    const Result<ExplosionList> needs =
        Explosion(std::move(entries), data.Cards,
                  {.NetOfWaste = false, .AllLevels = choice.Expanded, .Appended = CostedKinds(choice)});
    if (!needs)
        return Refuse(needs.error());
    std::unordered_map<TId, TMoney> unitCosts;
    std::vector<MaterialNeed> result;
    for (const ExplosionEntry& need : *needs) {
        if (need.Count == 0)
            continue;
        TMoney price = data.PriceOf(need.VocabularyId);
        if (!choice.Expanded) {
            auto [known, added] = unitCosts.try_emplace(need.VocabularyId, 0);
            if (added) {
                const Result<TMoney> cost = UnitCost(need.VocabularyId, data, choice);
                if (!cost)
                    return Refuse(cost.error());
                known->second = *cost;
            }
            price = known->second;
        }
        result.push_back({data.LabelOf(need.VocabularyId), need.Count, price});
    }
    std::stable_sort(result.begin(), result.end(), [](const MaterialNeed& left, const MaterialNeed& right) {
        return ByKindThenCode(left.Item, right.Item);
    });
    return result;
}
