// The supplier-order generator's data: the production orders whose needs it can buy, the purchase list worked out for
// them with each item's main supplier, and the writing of the orders.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"
#include "data/orders/purchase_list.h"
#include "data/production/production_orders.h"

#include <QHash>

// An open production order for a product, as the choice of demand shows it.
struct GeneratorCommision {
    TId Id = 0;
    CommisionNumber Number;
    ItemLabel Product;
    TQuantity Count = 0;
    TQuantity Done = 0;
};

// In the order of their numbers.
std::vector<GeneratorCommision> LoadGeneratorCommisions();

// The figures that the netting weighs, each table read once for all the orders and items.
PurchaseFacts LoadPurchaseFacts(const TDatabaseIdArray& commisionIds, bool withMinimums);
// A line for each missing item, with its main supplier's terms, or in the base unit and currency without one.
PurchaseList PurchaseLinesFor(const std::vector<ItemQuantity>& needs);
// The whole road from the ticked orders to the list.
PurchaseList BuildPurchaseList(const TDatabaseIdArray& commisionIds, bool withMinimums);

// How many suppliers have terms for each of the items.
QHash<TId, qint64> CountSuppliersOfItems(const TDatabaseIdArray& itemIds);

struct GeneratedOrder {
    TId Id = 0;
    qint64 Number = 0;
};

// Writes the orders under the symbol, numbered in the year of the working date, in one transaction, and tells the users
// who want to know of each.
Result<std::vector<GeneratedOrder>> InsertGeneratedOrders(const std::vector<ProposedOrder>& orders,
                                                          const QString& code);
