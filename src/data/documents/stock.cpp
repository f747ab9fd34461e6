#include "data/documents/stock.h"

#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/admin/valuation.h"
#include "data/documents/ledger/valuation_rules.h"
#include "data/items/item_sql.h"
#include "data/orders/reservations.h"

namespace {

using enum TStockType;

constexpr TStockTypes SupplyKinds{SUR, PWY, WYG, HAN, NAR, DEP};
constexpr TStockTypes ReplacementKinds = SupplyKinds | TStockTypes{BRA, ODP};

TQuantity Unreserved(TQuantity stock, TQuantity reserved)
{
    return stock > 0 ? stock - reserved : 0;
}

struct WarehouseStock {
    TId StockId = 0;
    QString Code;
    TQuantity Stock = 0;
    TQuantity Reserved = 0;
};

std::vector<WarehouseStock> LoadWarehouseStocks(TId itemId, TStockTypes kinds)
{
    return SelectAll<WarehouseStock>(
        "select S.Id,S.Code,(select sum(Count) from content where StockId=S.Id and VocabularyId=%d),"
        "(select sum(Count) from reservationwait where ExStockId=S.Id and VocabularyId=%0:d) "
        "from stock S where S.StockType in (%s) order by S.Id",
        itemId, kinds);
}

// By item, in the warehouses of the kinds together. Many items are read over their stretch, in parts at once. The
// warehouses are found first, and the lines among them by their ids: joined to the warehouses, the server looked each
// line's warehouse up. The counts are summed in the order of the items asked for.
std::map<TId, TQuantity> LoadStockLessReservations(TDatabaseIdArray itemIds, TStockTypes kinds)
{
    const OneMoment moment;
    itemIds = DistinctIds(std::move(itemIds));
    const TDatabaseIdArray stocks = SelectAll<TId>("select Id from stock where StockType in (%s) order by Id", kinds);
    constexpr std::size_t PartedItems = 2000;
    const int parts = itemIds.size() < PartedItems ? 1 : 3;
    const auto read = [&stocks](const TDatabaseIdArray& ids) {
        return SelectAllBinary<TId, TQuantity>(
            "select VocabularyId,Count from content where %s and StockId in (%s)"
            " union all select VocabularyId,-Count from reservationwait where %0:s and ExStockId in (%1:s)",
            AmongIds("VocabularyId", ids), stocks);
    };
    const IdPositions asked(itemIds);
    std::vector<TQuantity> sums(itemIds.size());
    std::vector<bool> found(itemIds.size());
    for (const auto& part : ReadIdsInParts(itemIds, parts, parts, read)) {
        for (const auto& [itemId, count] : part) {
            if (const qsizetype place = asked.Of(itemId); place >= 0) {
                sums[place] += count;
                found[place] = true;
            }
        }
    }
    std::map<TId, TQuantity> available;
    for (std::size_t place = 0; place < itemIds.size(); ++place) {
        if (found[place])
            available.emplace_hint(available.end(), itemIds[place], sums[place]);
    }
    return available;
}

} // namespace

TQuantity ItemAvailability::Available() const
{
    return Unreserved(Stock, Reserved);
}

TQuantity ItemAvailability::AvailableAt(TMoney price) const
{
    if (Averaged)
        return Available();
    const auto found = ByPrice.find(price);
    return found == ByPrice.end() ? 0 : Unreserved(found->second, Reserved);
}

std::map<TId, ItemAvailability> LoadAvailability(TId stockId, const TDatabaseIdArray& itemIds, ReservationConsumer own)
{
    std::map<TId, ItemAvailability> items;
    const ReservationRows reservations = LoadReservationRows(itemIds);
    for (const TId itemId : itemIds)
        items[itemId].Reserved = ReservedForOthers(reservations, stockId, itemId, own);

    const auto methods = LoadValuationMethods();
    for (const auto& [itemId, kind, price, count] : SelectAll<TId, TIndexKind, TMoney, TQuantity>(
             "select D.Id,A.WordType,N.Price,N.Count from content N %s where N.StockId=%d and N.VocabularyId in (%s)",
             JoinItemLevels("N.VocabularyId"), stockId, itemIds)) {
        ItemAvailability& item = items[itemId];
        item.Stock += count;
        item.ByPrice[price] += count;
        item.Averaged = ValuationRuleOf(methods[kind]).MergesLots;
    }
    return items;
}

TQuantity GetAvailableCount(TId stockId, TId itemId, ReservationConsumer own)
{
    return LoadAvailability(stockId, {itemId}, own).at(itemId).Available();
}

TQuantity GetAvailableLotCount(TId stockId, TId itemId, TMoney price, ReservationConsumer own)
{
    return LoadAvailability(stockId, {itemId}, own).at(itemId).AvailableAt(price);
}

TQuantity GetDepositStockCount(TId itemId)
{
    TQuantity count = 0;
    for (const WarehouseStock& warehouse : LoadWarehouseStocks(itemId, DEP))
        count += warehouse.Stock;
    return count;
}

TQuantity GetFreeStockCount(TId itemId)
{
    TQuantity count = 0;
    for (const WarehouseStock& warehouse : LoadWarehouseStocks(itemId, SupplyKinds))
        count += warehouse.Stock - warehouse.Reserved;
    return count;
}

TStockAvailableList LoadStockAvailable(TId itemId)
{
    TStockAvailableList list;
    for (const WarehouseStock& warehouse : LoadWarehouseStocks(itemId, ReplacementKinds)) {
        if (warehouse.Stock != 0)
            list.push_back({warehouse.StockId, warehouse.Code, warehouse.Stock - warehouse.Reserved});
    }
    return list;
}

std::map<TId, TQuantity> LoadTotalAvailable(const TDatabaseIdArray& itemIds)
{
    return LoadStockLessReservations(itemIds, ReplacementKinds);
}

std::map<TId, TQuantity> LoadFreeStockCounts(const TDatabaseIdArray& itemIds)
{
    return LoadStockLessReservations(itemIds, SupplyKinds);
}
