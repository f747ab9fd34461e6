// The arithmetic of a quantity bought from a supplier: his least order and package, both in the purchase unit, and
// the conversion between the purchase unit and the item's base unit. Every conversion rounds once, half away from
// zero. The line editors of supplier orders, of requests for offers and of the order generator share it.
#pragma once

#include "data/dictionaries/units.h"

// In thousandths of the purchase unit. Both 1 when the supplier has no terms for the item.
struct SupplierQuantityTerms {
    TQuantity MinValue = 1; // the least order
    TQuantity DivValue = 1; // the package: an order is a whole number of them
};

// One unit of the line is Nominator / Denominator base units; a factor below 1 counts as 1.
Recount SaneRecount(Recount factors);

TQuantity LineToBase(TQuantity lineCount, Recount lineUnit);
TQuantity BaseToLine(TQuantity baseCount, Recount lineUnit);

// Positive, and unless the terms are set aside, at least the minimum and a whole number of packages.
bool QuantityMeetsTerms(TQuantity lineCount, SupplierQuantityTerms terms, bool ignoreTerms);
// Raised to the minimum, then up to the next whole number of packages.
TQuantity FitQuantityToTerms(TQuantity lineCount, SupplierQuantityTerms terms);
// What is ordered for a need in base units: converted into the purchase unit, and fitted unless the terms are set
// aside.
TQuantity OrderedQuantity(TQuantity baseNeed, Recount lineUnit, SupplierQuantityTerms terms, bool ignoreTerms);

// How much of a supplier's line the reservations against it may still claim, in base units: what is not yet received.
TQuantity ReservableOnLine(TQuantity lineCount, TQuantity lineDone, Recount lineUnit);
