// The code and the name of a group of the catalogue.
#pragma once

#include "data/items/catalogue.h"

// Both tell whether the group was saved.
bool AddCatalogueGroup(CatalogueKey parent);
bool EditCatalogueGroup(CatalogueKey key);
