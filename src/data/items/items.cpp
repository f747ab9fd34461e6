#include "data/items/items.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"
#include "data/admin/valuation.h"

#include <array>

namespace {

constexpr const char* UnitColumns = "U.Id,U.Code,U.Name,U.Time";

Sql LookupRows(TIndexKinds kinds, bool withUnitOnly)
{
    return Sql("from %s %s order by %s", ItemTables(),
               Where({ItemKindCondition(kinds), SqlIf(withUnitOnly, Sql("D.UnitId<>0"))}), ItemCodeLevels());
}

} // namespace

bool IndexExists(TId id)
{
    return Exists("select Id from vocabulary4 D where Id=%d", id);
}

Result<> CheckIndexExists(TId id)
{
    if (!IndexExists(id))
        return Refuse("Podany indeks został skasowany");
    return {};
}

std::optional<Item> GetItem(TId id)
{
    const std::vector<Item> items = LoadItems({id});
    return items.empty() ? std::nullopt : std::optional(items.front());
}

std::vector<Item> LoadItems(const TDatabaseIdArray& ids)
{
    return SelectAll<Item>(
        "select D.Id,%s,D.Name,A.WordType,%s,D.Price,D.Deposit,D.AlgoritmId from %s where D.Id in (%s) order by %s",
        ItemCodeColumn(), Sql(UnitColumns), ItemTables(), ids, ItemCodeLevels());
}

std::optional<TIndexKind> GetIndexKind(TId id)
{
    return SelectOne<TIndexKind>("select A.WordType from (select %d Id) I %s", id, JoinItemLevels("I.Id"));
}

std::optional<ItemUnit> GetIndexUnit(TId id)
{
    return SelectOne<ItemUnit>("select %s from vocabulary4 D join unit U on U.Id=D.UnitId where D.Id=%d",
                               Sql(UnitColumns), id);
}

std::optional<ItemUnit> GetIndexAltUnit(TId id, int position)
{
    return SelectOne<ItemUnit>("select %s from recount join unit U on U.Id=UnitId where VocabularyId=%d and Pos=%d",
                               Sql(UnitColumns), id, position);
}

QString GetIndexTextField(TId id, TIndexTextField field)
{
    static constexpr std::array Columns{"Name", "CatNumber", "Info", "Char1", "Char2", "Char3", "AlterName"};
    const auto at = static_cast<size_t>(field);
    if (at >= Columns.size())
        return {};
    return SelectValue<QString>("select %s from vocabulary4 D where Id=%d", Sql::Trusted(Columns[at]), id);
}

QString GetIndexName(TId id)
{
    return GetIndexTextField(id, TIndexTextField::Name);
}

QString GetIndexAlterName(TId id)
{
    return GetIndexTextField(id, TIndexTextField::AlterName);
}

QString GetIndexPkwiu(TId id)
{
    return SelectValue<QString>("select Pkwiu from catalogue where VocabularyId=%d", id);
}

TValuation GetIndexValuationMethod(TId id)
{
    const auto kind = GetIndexKind(id);
    return kind ? LoadValuationMethods()[*kind] : TValuation::None;
}

TMoney GetIndexPrice(TId id)
{
    return SelectOne<TMoney>("select Price from vocabulary4 D where Id=%d", id).value_or(NoPrice);
}

TMoney GetIndexAveragePrice(TId id)
{
    Wide stock = 0;
    Wide value = 0;
    for (const auto& [count, price] :
         SelectAll<TQuantity, TMoney>("select Count,Price from content where VocabularyId=%d", id)) {
        stock += count;
        value += Wide(count) * price;
    }
    const TMoney average = RoundDiv(value, stock);
    return average > 0 ? average : GetIndexPrice(id);
}

std::unordered_map<TId, TMoney> LoadIndexPrices(TDatabaseIdArray ids, bool average)
{
    std::unordered_map<TId, TMoney> prices;
    ids = DistinctIds(std::move(ids));
    if (ids.empty())
        return prices;
    // Many items are read over their stretch, and those not asked for are passed over.
    const IdPositions asked(ids);
    for (const auto& [id, price] :
         SelectAllBinary<TId, TMoney>("select Id,Price from vocabulary4 where %s", AmongIds("Id", ids))) {
        if (asked.Of(id) >= 0)
            prices[id] = price;
    }
    if (!average)
        return prices;
    std::unordered_map<TId, std::pair<Wide, Wide>> stock;
    for (const auto& [id, count, price] : SelectAllBinary<TId, TQuantity, TMoney>(
             "select VocabularyId,Count,Price from content where %s", AmongIds("VocabularyId", ids))) {
        if (asked.Of(id) < 0)
            continue;
        auto& [counted, value] = stock[id];
        counted += count;
        value += Wide(count) * price;
    }
    for (const auto& [id, sums] : stock) {
        const TMoney averagePrice = sums.first != 0 ? RoundDiv(sums.second, sums.first) : 0;
        if (averagePrice > 0)
            prices[id] = averagePrice;
    }
    return prices;
}

void SetIndexPrice(TId id, TMoney price, bool force)
{
    if (price > 0 || force)
        Execute("update vocabulary4 D set Price=%d where Id=%d", price, id);
}

void SetCatalogueTradePrices(TId id, const TradePrices& prices)
{
    std::vector<Sql> sets;
    for (const auto& [column, price] :
         {std::pair{"LPrice", prices.Minimum}, {"MPrice", prices.Wholesale}, {"HPrice", prices.Retail}}) {
        if (price)
            sets.push_back(Sql("%s=%d", Sql::Trusted(column), *price));
    }
    if (sets.empty())
        return;
    Execute("update catalogue set %s where VocabularyId=%d", Sql::Join(sets, ","), id);
}

LookupList LoadIndexLookup(TIndexKinds kinds, bool withUnitOnly)
{
    return SelectAll<LookupItem>("select D.Id,%s,D.Name %s", ItemCodeColumn(), LookupRows(kinds, withUnitOnly));
}

LookupList LoadIndexLookupWithKind(TIndexKinds kinds, bool withUnitOnly)
{
    LookupList list;
    for (const ItemLabel& item :
         SelectAll<ItemLabel>("select %s %s", ItemLabelColumns(), LookupRows(kinds, withUnitOnly)))
        list.push_back({item.Id, item.Code, item.Name + " (" + DefIndexTable[item.Kind].Name + ')'});
    return list;
}
