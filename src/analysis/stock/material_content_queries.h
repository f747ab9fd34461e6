// The material content of products: what their technology cards make of them, down to items without a card, valued at
// the materials' prices. Tools, outside services and work centres on the cards count for nothing.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

struct ReceivedProductFilter {
    TId StockId = 0;
    TDay From = 0; // no bound when 0
    TDay To = 0;
    QString Mask; // of the products
};

struct TIndexIncomeRecord {
    TId Id = 0; // the product's
    ItemLabel Item;
    TQuantity Count = 0; // still lying in the warehouse from its production receipts of the period
    TMoney Value = 0;    // of its materials at their average prices
};

// One row per product received on PP or PW into the warehouse whose goods still lie there, in the order of the codes;
// none without a warehouse. Refused when the cards go round in a loop.
Result<std::vector<TIndexIncomeRecord>> LoadReceivedProductCosts(const ReceivedProductFilter& filter);

struct MaterialsInProductsRequest {
    TId StockId = 0;
    QString Mask;            // of the items whose stock is counted
    bool LastPrices = false; // the record prices, else the averages
};

struct TMaterialInProducts {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Price = 0;
};

// The warehouse's stock with its products replaced by their materials, a material that several hold, or that lies
// there itself, once. In the order in which the explosion meets them. Refused when the cards go round in a loop.
Result<std::vector<TMaterialInProducts>> LoadMaterialsInProducts(const MaterialsInProductsRequest& request);
