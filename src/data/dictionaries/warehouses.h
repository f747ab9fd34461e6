// The register of warehouses, and what their kinds allow.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct Stock {
    TId Id = 0;
    QString Code; // Fixed for life: it ends the number of every document.
    QString Name;
    TStockType StockType = TStockType::SUR;
    TId AccountId = 0; // The ledger account for the accounting export.
};

inline constexpr auto AllStockTypes = TStockTypes::Range(TStockType::SUR, TStockType::REK);
// The other two only record operations and services.
inline constexpr auto StockKeepingTypes = AllStockTypes - TStockTypes{TStockType::OPR, TStockType::USL};

bool StockExists(TId id);

// Without a lock or a check, for building a database.
TId InsertStockRow(const Stock& stock);

// The creator is granted the new warehouse.
Result<TId> InsertStock(const Stock& stock, TId creatorId);
Result<> UpdateStock(const Stock& stock);
Result<> DeleteStock(TId id);

std::optional<Stock> GetStock(TId id);
std::optional<TStockType> GetStockType(TId id);

// The oldest warehouse of the kind, 0 when there is none.
TId FindStockByType(TStockType type);

// The only warehouse of a kind that allows one; 0 for the other kinds.
TId GetSpecialStockId(TStockType type);
TDatabaseIdArray GetStockIdsOfType(TStockType type);

// Whether the two choices of a window agree. Either may be missing, but not both.
bool StockFitsDocType(TId stockId, std::optional<TDocType> docType);

// The kinds of warehouse that may hold such an item.
TStockTypes GetStockTypesForKind(TIndexKind kind);

std::vector<Stock> LoadStockList();
LookupList LoadStockLookup(TStockTypes types = AllStockTypes);
