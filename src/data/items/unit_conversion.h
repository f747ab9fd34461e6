// The units in which an item may be counted, and the arithmetic between them and its base unit.
#pragma once

#include "data/dictionaries/units.h"

struct CountingUnit {
    TId Id = 0;
    QString Code;
    QString Name;
    Recount Factors;
};

// The base unit, then the further ones; empty for an item without a base unit.
std::vector<CountingUnit> LoadCountingUnits(TId itemId);

TQuantity ToBaseQuantity(TQuantity quantity, Recount unit);
TQuantity FromBaseQuantity(TQuantity quantity, Recount unit);
// A price per the unit in a currency, as a price per base unit in the base currency.
TMoney ToBasePrice(TMoney price, Recount unit, TRate rate);
