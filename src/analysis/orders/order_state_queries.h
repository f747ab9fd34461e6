// What the analyses of customer orders read: the orders under their filters, and the state of the lines of the orders
// that the user has ticked.
#pragma once

#include "core/types.h"
#include "data/items/item_sql.h"

#include <QString>

#include <vector>

struct OrderStateOrderFilter {
    bool Open = true;
    bool Closed = false;
    TDay From = 0; // of the opening date; 0 is no bound
    TDay To = 0;
    TId BuyerId = 0;
    TId ReceiverId = 0;
};

struct CustomerOrderRow {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    QString ReceiverCode; // as shown
    QString ForeignSymbol;
    TDay RegDate = 0;
    TDay DoneDate = 0;
    QString Info;

    QString NumberText() const;
};

// In the order of their numbers.
std::vector<CustomerOrderRow> LoadCustomerOrders(const OrderStateOrderFilter& filter);

struct OrderStateFilter {
    TDatabaseIdArray OrderIds;
    QString ItemMask; // see ItemMaskCondition
};

// A line of a customer order with what has become of it. Quantities in thousandths of the item's unit.
struct OrderStateLine {
    TId OrderId = 0;
    ItemLabel Item;
    bool ForeignPrice = false; // priced in the order's foreign currency
    TDay OrderDate = 0;
    qint64 Number = 0;
    QString Code;
    QString ForeignSymbol;
    TQuantity Ordered = 0;
    TQuantity Issued = 0;
    TDay Term = 0; // the line's own, else the order's
    TQuantity Invoiced = 0;
    TDay InvoiceDate = 0;          // of the latest invoice; 0 when none
    bool CorrectionNeeded = false; // that invoice waits for a correction
    QString Info;
    TMoney Price = 0;
    TQuantity Reserved = 0;  // in a warehouse
    TQuantity Acquiring = 0; // on a production order or a supplier order

    QString NumberText() const;
    // What is still to be found: negative where more is covered than ordered.
    TQuantity Needed() const { return Ordered - Issued - Acquiring - Reserved; }
};

// By order, then item. The orders, their lines, reservations and invoiced sums are read apart, whatever the number
// of orders.
std::vector<OrderStateLine> LoadOrderStateLines(const OrderStateFilter& filter);
