// The list of warehouses, which is also their picker, and the look-up edit that stands on it.
#pragma once

#include "data/dictionaries/warehouses.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowStocks();
std::optional<Stock> PickStock(TId current, RowFilter<Stock> filter = {});

// For `new TAutoAdjust("EStock", StockLookup())`: offers and picks the warehouses of these kinds, and opens the
// warehouse's editor while the edit is read-only.
LookupOptions StockLookup(TStockTypes types = AllStockTypes);
