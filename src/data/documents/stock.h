// How much of an item there is, and how much of it is free. Advice only: a registration checks again under its lock.
#pragma once

#include "data/documents/document.h"

#include <map>
#include <vector>

// One item in one warehouse.
struct ItemAvailability {
    TQuantity Stock = 0;
    TQuantity Reserved = 0; // for others
    std::map<TMoney, TQuantity> ByPrice;
    bool Averaged = false;

    // Reservations count only against stock that is there. May be negative.
    TQuantity Available() const;
    // What a reduction or a return at this price could take: under the weighted average, any of the stock.
    TQuantity AvailableAt(TMoney price) const;
};

// An entry for every item asked for, in the same few queries however many they are. The reservations of `own` are not
// held against it.
std::map<TId, ItemAvailability> LoadAvailability(TId stockId, const TDatabaseIdArray& itemIds,
                                                 ReservationConsumer own = {});

TQuantity GetAvailableCount(TId stockId, TId itemId, ReservationConsumer own = {});
TQuantity GetAvailableLotCount(TId stockId, TId itemId, TMoney price, ReservationConsumer own = {});

// The stock in all deposit warehouses.
TQuantity GetDepositStockCount(TId itemId);
// Stock less reservations in the warehouses that production and sales draw on. May be negative.
TQuantity GetFreeStockCount(TId itemId);
// The same for many items at once, by item.
std::map<TId, TQuantity> LoadFreeStockCounts(const TDatabaseIdArray& itemIds);

struct TStockAvailableRecord {
    TId StockId = 0;
    QString StockCode;
    TQuantity Available = 0;
};
using TStockAvailableList = std::vector<TStockAvailableRecord>;

// Stock less reservations in each warehouse that holds the item, those of rejects and waste included.
TStockAvailableList LoadStockAvailable(TId itemId);
// The same for all those warehouses together, by item. May be negative.
std::map<TId, TQuantity> LoadTotalAvailable(const TDatabaseIdArray& itemIds);
