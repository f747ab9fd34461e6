// What the analysis of supplier orders reads: the orders under their filters with their quantities together, and the
// lines of the orders that the user has ticked. The last receipt of an order is read through the receipt lines
// linked to it.
#pragma once

#include "data/items/item_sql.h"
#include "data/orders/supplier_order_status.h"

#include <vector>

struct SupplierStateFilter {
    bool Open = true;
    bool Closed = false;
    TDay SentFrom = 0; // 0 is no bound
    TDay SentTo = 0;
    TDay AcceptTo = 0;
    TId SupplierId = 0;
    TId ValutId = 0;
};

struct SupplierStateOrder {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    QString SupplierCode; // as shown
    QString SupplierName;
    TDay SendDate = 0;
    TDay AcceptDate = 0;
    QString Info;
    TQuantity Ordered = 0;
    TQuantity Received = 0;
    qint64 LackingLines = 0;
    TDay LastReceipt = 0;
    TId ValutId = 0;
    QString ValutCode;
    // Worked out from the above by the loader.
    qint64 Delay = 0;
    TSupplierStatus Status{};
};

// In the order of their numbers; `today` is the day that a late order is late against.
std::vector<SupplierStateOrder> LoadSupplierOrders(const SupplierStateFilter& filter, TDay today);

struct SupplierStateLineFilter {
    TDatabaseIdArray OrderIds;
    QString ItemMask; // see ItemMaskCondition
};

// A line in its own unit, and the reservations waiting on it in the item's base unit.
struct SupplierStateLine {
    TId OrderId = 0;
    qint64 Number = 0;
    QString Code;
    TDay SendDate = 0;
    TDay AcceptDate = 0;
    QString SupplierCode; // as shown
    ItemLabel Item;       // its unit is the base unit
    QString UnitCode;     // of the line
    TQuantity Ordered = 0;
    TQuantity Received = 0;
    TMoney Price = 0; // in the order's currency
    QString Sign;     // the supplier's own code of the item
    TQuantity Allotted = 0;
    TDay LastReceipt = 0;
    // Worked out by the loader.
    TMoney Value = 0;
    TMoney InWayValue = 0;
    qint64 Delay = 0;
    TSupplierStatus Status{};

    TQuantity InWay() const { return Ordered - Received; }
};

// By item, then order.
std::vector<SupplierStateLine> LoadSupplierOrderLines(const SupplierStateLineFilter& filter, TDay today);
