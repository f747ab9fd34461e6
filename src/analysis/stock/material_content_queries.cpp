#include "analysis/stock/material_content_queries.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/items/items.h"
#include "data/technology/explosion.h"

#include <unordered_set>

namespace {

// The items that the entries still hold, each once.
TDatabaseIdArray HeldItems(const ExplosionList& entries)
{
    TDatabaseIdArray ids;
    for (const ExplosionEntry& entry : entries) {
        if (entry.Count != 0)
            ids.push_back(entry.VocabularyId);
    }
    return ids;
}

} // namespace

Result<std::vector<TIndexIncomeRecord>> LoadReceivedProductCosts(const ReceivedProductFilter& filter)
{
    if (filter.StockId <= 0)
        return std::vector<TIndexIncomeRecord>{};
    // What is left of a receipt is what its portions still hold in the warehouse. A line that a correction added names
    // the corrected document in DoqumentId: each half finds its lines by an index, and the correction itself is
    // passed over, so that no line counts twice.
    Sql period = filter.From > 0 ? Sql(" and Q.RegDate>=%d", filter.From) : Sql();
    if (filter.To > 0)
        period = period + Sql(" and Q.RegDate<=%d", filter.To);
    const auto half = [&](const char* link) {
        return Sql("select F.VocabularyId,P.Count from document Q join flow F on F.%s=Q.Id"
                   " join detail P on P.FlowId=F.Id join content N on N.Id=P.ContentId and N.StockId=Q.StockId"
                   " where Q.StockId=%d and Q.DocType in (%d,%d) and Q.Corect=0%s",
                   Sql::Trusted(link), filter.StockId, TDocType::PP, TDocType::PW, period);
    };
    std::vector<TIndexIncomeRecord> rows = SelectAll<TIndexIncomeRecord>(
        "select S.VocabularyId,%s,S.Count,0 from (select L.VocabularyId,sum(L.Count) Count from (%s union all %s) L"
        " group by L.VocabularyId) S %s where S.Count>0 and %s order by %s",
        ItemLabelColumns(), half("DocumentId"), half("DoqumentId"), JoinItem("S.VocabularyId"),
        ItemMaskCondition(filter.Mask), ItemCodeLevels());
    TDatabaseIdArray products;
    for (const TIndexIncomeRecord& row : rows)
        products.push_back(row.Id);
    const ExplosionCards cards = LoadExplosionCards(products);
    std::vector<ExplosionList> materials;
    std::unordered_set<TId> used;
    for (const TIndexIncomeRecord& row : rows) {
        Result<ExplosionList> exploded = Explosion({{row.Id, row.Count}}, cards, {.Appended = MaterialKinds});
        if (!exploded)
            return Refuse(exploded.error());
        for (const TId id : HeldItems(*exploded))
            used.insert(id);
        materials.push_back(std::move(*exploded));
    }
    const auto prices = LoadIndexPrices(TDatabaseIdArray(used.begin(), used.end()), true);
    for (size_t at = 0; at < rows.size(); ++at) {
        for (const ExplosionEntry& entry : materials[at]) {
            if (entry.Count == 0)
                continue;
            const auto price = prices.find(entry.VocabularyId);
            rows[at].Value += MulDiv(entry.Count, price == prices.end() ? 0 : price->second, QuantityScale);
        }
    }
    return rows;
}

Result<std::vector<TMaterialInProducts>> LoadMaterialsInProducts(const MaterialsInProductsRequest& request)
{
    const OneMoment moment;
    // The warehouse's items that the mask picks, in the order of their codes (straight join: from the catalogue, the
    // server walked every item). Their cards are read beside the warehouse's records, of which the explosion looks
    // only at the items with records.
    const TDatabaseIdArray picked = SelectAllBinary<TId>(
        "select straight_join E.VocabularyId from edge E %s where E.StockId=%d and %s order by %s",
        JoinItemLevels("E.VocabularyId"), request.StockId, ItemMaskCondition(request.Mask), ItemCodeLevels());
    TDatabaseIdArray carded = DistinctIds(picked);
    auto cards = ReadBeside([&carded] { return LoadExplosionCards(carded); });
    // The warehouse's records are summed here by item: the server walks them in their table quicker than it looks
    // each item's up through an index.
    const IdPositions places(carded);
    std::vector<TQuantity> sums(carded.size());
    std::vector<bool> recorded(carded.size());
    for (const auto& [id, count] :
         SelectAllBinary<TId, TQuantity>("select VocabularyId,Count from content where StockId=%d", request.StockId)) {
        if (const qsizetype place = places.Of(id); place >= 0) {
            sums[place] += count;
            recorded[place] = true;
        }
    }
    ExplosionList stock;
    for (const TId id : picked) {
        if (const qsizetype place = places.Of(id); recorded[place])
            stock.push_back({id, sums[place]});
    }
    const Result<ExplosionList> exploded = Explosion(std::move(stock), cards.get(), {.Appended = MaterialKinds});
    if (!exploded)
        return Refuse(exploded.error());
    const TDatabaseIdArray held = HeldItems(*exploded);
    if (held.empty())
        return std::vector<TMaterialInProducts>{};
    // The prices need only the items, so they are read beside their labels.
    auto pricesBeside = ReadBeside([&] { return LoadIndexPrices(held, !request.LastPrices); });
    TDatabaseIdArray sorted = DistinctIds(held);
    std::unordered_map<TId, ItemLabel> labels;
    for (ItemLabel& label : SelectAllBinary<ItemLabel>("select %s from %s where %s", ItemLabelColumns(), ItemTables(),
                                                       AmongIds("D.Id", sorted)))
        labels[label.Id] = std::move(label);
    const std::unordered_map<TId, TMoney> itemPrices = pricesBeside.get();
    std::vector<TMaterialInProducts> lines;
    for (const ExplosionEntry& entry : *exploded) {
        if (entry.Count == 0)
            continue;
        const auto price = itemPrices.find(entry.VocabularyId);
        lines.push_back({labels[entry.VocabularyId], entry.Count, price == itemPrices.end() ? 0 : price->second});
    }
    return lines;
}
