// The warehouses on the screen: their list, which is also their picker, their editor and the look-up edit that stands
// on the list.
#pragma once

#include "core/definitions/rights.h"
#include "data/dictionaries/warehouses.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

inline constexpr TRights StockEditRights{TRight::WarehouseDefinition, TRight::Manager};

void ShowStocks();
std::optional<Stock> PickStock(TId current, RowFilter<Stock> filter = {});
// The id 0 adds a warehouse. Gives the id of the saved warehouse.
std::optional<TId> EditStock(TId id);

// For `new TAutoAdjust("EStock", StockLookup())`: offers and picks the warehouses of these kinds, and opens the
// warehouse's editor while the edit is read-only.
LookupOptions StockLookup(TStockTypes types = AllStockTypes);
