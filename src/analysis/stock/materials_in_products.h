// How much of each material a warehouse holds, counting what is bound in its semi-products and products.
#pragma once

void ExecuteAnalizeProductBase();
