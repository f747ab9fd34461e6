// How much of each material a warehouse holds, counting what is bound in its semi-products and products.
#pragma once

#include "analysis/stock/material_content_queries.h"

void ExecuteAnalizeProductBase();
// Reads the material list and previews it; says so when the cards go round in a loop.
void PrintMaterialsInProducts(const MaterialsInProductsRequest& request);
