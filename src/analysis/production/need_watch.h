// The watch list of items that production orders wait for: whether something on it can now be issued, and the message
// that reopens its printout on another workstation.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>
#include <vector>

// The warehouses whose stock records make an item issuable: raw materials, semi-finished products, goods, tools and
// deposits.
inline constexpr TStockTypes IssuableStocks{TStockType::SUR, TStockType::PWY, TStockType::HAN, TStockType::NAR,
                                            TStockType::DEP};

struct WatchedRequirement {
    TId ItemId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    bool OrderOpen = false;
};

struct StockRecordKind {
    TId ItemId = 0;
    TStockType Kind{};
};

// What is read of the watched items: their requirements and the kinds of warehouse that keep a record of them.
struct NeedWatchFacts {
    std::vector<WatchedRequirement> Requirements;
    std::vector<StockRecordKind> StockRecords;
};

// True when an open order still waits for an item that a counted warehouse keeps a record of.
bool IsIssuable(const NeedWatchFacts& facts);

// What the printout is asked for: orders opened in a period (0 for no bound), in one state or both, for these items.
struct IncompleteIssuesFilter {
    TDay From = 0;
    TDay To = 0;
    bool Active = false;
    bool Closed = true;
    TDatabaseIdArray ItemIds;

    bool operator==(const IncompleteIssuesFilter&) const = default;
};

// "From|To|Active|Closed|ids", the flags as 0 or 1 and the ids joined by ",".
QString IncompleteIssuesMessage(const IncompleteIssuesFilter& filter);
// None when one of the first four fields is not a whole number.
std::optional<IncompleteIssuesFilter> ParseIncompleteIssuesMessage(const QString& text);
