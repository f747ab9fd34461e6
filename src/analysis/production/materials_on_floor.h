// What lies on the shop floor: what was issued to the open production orders, less what the products received from
// them so far used up by the orders' requirements. Pure, over the rows that the window loads.
#pragma once

#include "core/types.h"

#include <vector>

struct FloorOrder {
    TId Id = 0;
    TId ProductId = 0;
    TQuantity Ordered = 0;
    TQuantity Produced = 0; // received from production or from the subcontractor
};

struct FloorRequirement {
    TId CommisionId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
};

// An issue or a return linked to a requirement; a return counts negative.
struct FloorIssue {
    TId ItemId = 0;        // issued
    TId RequestItemId = 0; // the requirement's item
    TQuantity Count = 0;
    TMoney Price = 0;
    // So much of the issued item stands for so much of the requirement's.
    qint64 Nominator = 1;
    qint64 Denominator = 1;
};

struct FloorMaterial {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Value = 0;
};

// Each order with something produced uses up its requirements in proportion, from the issues of the requirement's
// item in the order given, whichever order they went to. The rest, per issued item in the order first met; an item
// whose returns outweigh its issues stays with 0 or less.
std::vector<FloorMaterial> MaterialsOnFloor(const std::vector<FloorOrder>& orders,
                                            const std::vector<FloorRequirement>& requirements,
                                            std::vector<FloorIssue> issues);

struct FloorProduct {
    TId ItemId = 0;
    TQuantity Count = 0; // still to make; may be 0 or less
};
// Ordered less produced, per product in the order first met.
std::vector<FloorProduct> ProductsOnFloor(const std::vector<FloorOrder>& orders);
