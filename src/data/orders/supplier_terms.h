// A supplier's terms for one item as the line editors of supplier orders, requests for offers and the order generator
// apply them: the purchase unit and its conversion, the price, the least order and the package, the declared days of
// delivery and the supplier's own code of the item.
#pragma once

#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "data/orders/order_quantity.h"

struct SupplierTerms {
    TId SupplierId = 0;
    TId ItemId = 0;     // 0: no item, and everything else empty
    bool Found = false; // the supplier has terms for the item
    ItemUnit BaseUnit;
    TId UnitId = 0; // the line's unit: the purchase unit of the terms, else the base unit
    QString UnitCode;
    Recount Factors; // of the line's unit; 1 : 1 for the base unit and for a unit without a conversion row
    SupplierQuantityTerms Quantity;
    bool Binding = false;   // the minimum and the package apply: there are terms, and the line is in their unit
    TMoney Price = 0;       // of the terms, per the line's unit; 0 without them
    TMoney RecordPrice = 0; // the item's own, per base unit
    int DelayDay = 0;
    QString Sign;
};

// Without terms the line is in the base unit, with a minimum and a package of 0,001.
SupplierTerms LoadSupplierTerms(AgentItem key);

// The terms for a line that keeps a unit of its own: labelled and converted by that unit. The supplier's minimum and
// package, being counted in the purchase unit, bind it only while it is in that unit.
SupplierTerms InLineUnit(SupplierTerms terms, TId unitId);
