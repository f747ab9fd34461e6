// Reading the items of the catalogue. An item whose chain of groups is broken is seen only by the readers that need
// neither its code nor its kind.
#pragma once

#include <unordered_map>

#include "core/result.h"
#include "data/items/item_sql.h"

#include <optional>

struct ItemUnit {
    TId Id = 0;
    QString Code;
    QString Name;
    TSeconds Time = 0; // the length of a unit of time; 0 for any other unit
};

struct Item {
    TId Id = 0;
    QString Code; // the full code text, trimmed
    QString Name;
    TIndexKind Kind{};
    ItemUnit Unit;         // all empty for an item without a unit
    TMoney Price = 0;      // the record price
    TQuantity Deposit = 0; // the multiple in which it is handled
    TId AlgoritmId = 0;

    ItemLabel Label() const { return {Id, Code, Name, Unit.Code, Kind}; }
};

enum class TIndexTextField { Name, CatNumber, Info, Char1, Char2, Char3, AlterName };

// The price of an item that does not exist.
inline constexpr TMoney NoPrice = -1;

inline const QString ComponentDeletedText = "Index składnika został skasowany";

// Under a lock it needs "vocabulary4 D", as do the price and text functions.
bool IndexExists(TId id);
// Refuses an item that another workstation deleted; under a lock it needs "vocabulary4 D".
Result<> CheckIndexExists(TId id);

// Under a lock these need ItemReadLocks; the kind does without the unit.
std::optional<Item> GetItem(TId id);
// In code order.
std::vector<Item> LoadItems(const TDatabaseIdArray& ids);
std::optional<TIndexKind> GetIndexKind(TId id);
// The base unit.
std::optional<ItemUnit> GetIndexUnit(TId id);
// The second (position 1) or third (2) unit of the item card.
std::optional<ItemUnit> GetIndexAltUnit(TId id, int position);

// Empty for a missing item.
QString GetIndexTextField(TId id, TIndexTextField field);
QString GetIndexName(TId id);
QString GetIndexAlterName(TId id);
QString GetIndexPkwiu(TId id);

// That of the item's kind. Under a lock it reads `state` too.
TValuation GetIndexValuationMethod(TId id);
// The record price.
TMoney GetIndexPrice(TId id);
// The weighted average price of its stock in all warehouses; the record price when that is not positive.
TMoney GetIndexAveragePrice(TId id);
// The average or the record price of each of the items, read at once.
std::unordered_map<TId, TMoney> LoadIndexPrices(TDatabaseIdArray ids, bool average);
// A price that is not positive is written only when forced.
void SetIndexPrice(TId id, TMoney price, bool force = false);

// The minimum, wholesale and retail prices of the catalogue record; a price that is not given is left as it stands.
struct TradePrices {
    std::optional<TMoney> Minimum;   // `LPrice`
    std::optional<TMoney> Wholesale; // `MPrice`
    std::optional<TMoney> Retail;    // `HPrice`
};
// A plain statement, for a caller that holds the locks.
void SetCatalogueTradePrices(TId id, const TradePrices& prices);

// In code order, with the code as the short text and the name as the long one.
LookupList LoadIndexLookup(TIndexKinds kinds, bool withUnitOnly);
// The same, with the name of the kind in brackets after the item's.
LookupList LoadIndexLookupWithKind(TIndexKinds kinds, bool withUnitOnly);
