// The item card: all the data of an item, and its stock card in one warehouse.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights IndexEditRights{TRight::CustomerOrdersEdit, TRight::PriceListEdit, TRight::ItemCatalogueEdit,
                                         TRight::StockCardsEdit,     TRight::DocumentsEdit, TRight::Invoicing,
                                         TRight::SupplierOrdersEdit};

struct EditIndexOptions {
    // With a warehouse, 0 lets the user choose the item for a new stock card.
    TId ItemId = 0;
    // Opens the item's stock card in this warehouse; saving creates it when there is none.
    TId StockId = 0;
    bool ShowPrices = false;
};

// These give the id of the saved item.
std::optional<TId> EditIndex(const EditIndexOptions& options);
std::optional<TId> AddIndex(TId groupId);
// A new item beside this one, starting from its code, name and unit.
std::optional<TId> CopyIndex(TId itemId);
