#include "data/dictionaries/warehouses.h"

#include "data/admin/users.h"
#include "data/dictionaries/dictionary.h"

namespace {

// The closing and opening balances are written for every warehouse at a change of year, used or not.
const Sql OrdinaryDocument("DocType not in (%d,%d)", TDocType::BZ, TDocType::BO);

const Dictionary<Stock> Stocks(
    {
        .Table = "stock",
        .CodeTaken = "Magazyn o podanym kodzie juz istnieje",
        .Gone = "Magazyn został skasowany",
        .InUse = "Magazyn zawiera kartoteke",
        .UsedBy = {{"edge", "StockId"}, {"remanent", "StockId"}, {"document", "StockId", OrdinaryDocument}},
        .Owned = {{"reservationwait", "ExStockId"}, {"userarea", "AreaId", Sql("Kind=%d", TAreaKind::Warehouse)}},
    },
    {
        {"Code", &Stock::Code, ColumnRole::Key},
        {"Name", &Stock::Name},
        {"StockType", &Stock::StockType},
        {"AccountId", &Stock::AccountId},
    });

bool StockTypeTaken(TStockType type)
{
    return GetSpecialStockId(type) != 0;
}

bool StockTypeChangeBlocked(TId id, TStockType newType)
{
    return Exists("select Id from content where StockId=%d", id) ||
           Exists("select Id from document where StockId=%d and %s", id, OrdinaryDocument) || StockTypeTaken(newType);
}

} // namespace

bool StockExists(TId id)
{
    return Stocks.Exists(id);
}

TId InsertStockRow(const Stock& stock)
{
    return Stocks.InsertRow(stock);
}

Result<TId> InsertStock(const Stock& stock, TId creatorId)
{
    return LockedWrite("stock write, userarea write", [&]() -> Result<TId> {
        OrThrow(Stocks.CheckNew(stock));
        if (StockTypeTaken(stock.StockType))
            return Refuse("Magazyn podanego typu juz istnieje i nie moze byc ich wecej");
        const TId id = InsertStockRow(stock);
        InsertUserAreaRow(creatorId, id, TAreaKind::Warehouse);
        return id;
    });
}

Result<> UpdateStock(const Stock& stock)
{
    return LockedWrite("stock write, content write, document write", [&]() -> Result<> {
        const std::optional<TStockType> type = GetStockType(stock.Id);
        if (type && type != stock.StockType && StockTypeChangeBlocked(stock.Id, stock.StockType))
            return Refuse("Rodzaj magazynu nie może się zmienić");
        return Stocks.Update(stock);
    });
}

Result<> DeleteStock(TId id)
{
    return Stocks.Delete(id);
}

std::optional<Stock> GetStock(TId id)
{
    return Stocks.Get(id);
}

std::optional<TStockType> GetStockType(TId id)
{
    return SelectOne<TStockType>("select StockType from stock where Id=%d", id);
}

TId FindStockByType(TStockType type)
{
    return SelectValue("select min(Id) from stock where StockType=%d", type);
}

TId GetSpecialStockId(TStockType type)
{
    return DefStockTable[type].Multiple ? 0 : FindStockByType(type);
}

TDatabaseIdArray GetStockIdsOfType(TStockType type)
{
    return SelectAll<TId>("select Id from stock where StockType=%d order by Id", type);
}

bool StockFitsDocType(TId stockId, std::optional<TDocType> docType)
{
    if (!docType)
        return stockId > 0;
    if (stockId <= 0)
        return true;
    const std::optional<TStockType> type = GetStockType(stockId);
    return type && DocInfoTable[*docType].StockKinds.Has(*type);
}

TStockTypes GetStockTypesForKind(TIndexKind kind)
{
    TStockTypes types;
    for (const TStockType type : AllStockTypes)
        types.Set(type, DefStockTable[type].IndexKinds.Has(kind));
    return types;
}

std::vector<Stock> LoadStockList()
{
    return Stocks.List();
}

LookupList LoadStockLookup(TStockTypes types)
{
    LookupList lookup;
    for (const Stock& stock : Stocks.List(Sql("StockType in (%s)", types), "Code"))
        lookup.push_back({stock.Id, stock.Code, stock.Name + " (" + DefStockTable[stock.StockType].Name + ')'});
    return lookup;
}
