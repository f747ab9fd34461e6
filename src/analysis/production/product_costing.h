// What the technology cards say one unit of a product costs, and what a list of products needs of each item and at
// what value. Both explode the products through the one card explosion and price what it leaves; the cards, prices and
// labels are loaded once for a run (product_costing_queries.h), and everything here is pure.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"
#include "data/technology/explosion.h"

#include <unordered_map>
#include <vector>

// The choices both windows offer above their list of products.
struct CostingChoice {
    bool LastPrice = false; // the record price, else the average stock price
    bool Tools = false;
    bool Services = false;
    bool Operations = false;
    bool Expanded = false; // semi-products are opened down to what has no card
};

// Raw materials, semi-products, products and goods always; tools, outside services and operations as chosen.
TIndexKinds CostedKinds(const CostingChoice& choice);

struct CostingData {
    ExplosionCards Cards;
    std::unordered_map<TId, TMoney> Prices; // as the choice prices them
    std::unordered_map<TId, ItemLabel> Labels;

    TMoney PriceOf(TId itemId) const;
    ItemLabel LabelOf(TId itemId) const;
};

// A product of the list and its quantity.
struct ProductEntry {
    ItemLabel Item;
    TQuantity Count = 0;
};

struct CostSums {
    TMoney Materials = 0;
    TMoney Tools = 0;
    TMoney Services = 0;
    TMoney Operations = 0;

    TMoney Total() const { return Materials + Tools + Services + Operations; }
    bool operator==(const CostSums&) const = default;
};

struct CostedComponent {
    ItemLabel Item;
    TQuantity Count = 0; // for one unit of the product
    TMoney Price = 0;
    TMoney Value = 0;
};

struct ProductCost {
    ItemLabel Product;
    std::vector<CostedComponent> Components; // by kind, then by code
    CostSums Sums;
};

// One unit of the product through its card, net of waste; a product without a card is its own one component.
Result<ProductCost> CostOfProduct(const ItemLabel& product, const CostingData& data, const CostingChoice& choice);

struct MaterialNeed {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Price = 0; // per unit

    TMoney Value() const;
};

// The products through their cards, waste included, merged by item, by kind and then by code. Without expanding, an
// item is priced by what its cards cost down to the last level; expanded, by its own price.
Result<std::vector<MaterialNeed>> BuildMaterialNeeds(const std::vector<ProductEntry>& products, const CostingData& data,
                                                     const CostingChoice& choice);
