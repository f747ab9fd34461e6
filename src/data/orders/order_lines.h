// The lines of customers' and suppliers' orders, as warehouse documents need them.
#pragma once

#include "data/documents/document.h"

#include <vector>

// What the receiver pays for an issued row (`ordercontent`). All zero outside an order, until the row is invoiced.
struct SaleTerms {
    TMoney Price = 0;
    bool UseValut = false;
    TPercent Discount = 0;
    TId VatId = 0;
    QString AltName;
};

// Quantities and the price are in the item's base unit, whatever unit a supplier's line is written in.
struct OrderLine {
    TId ItemId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    SaleTerms Terms; // of a supplier's line only the price, in the order's currency
};

std::vector<OrderLine> LoadOrderLines(TId orderId);
std::vector<OrderLine> LoadExOrderLines(TId exOrderId);

// What a customer order still lacks, as new lines of a WZ or SU: `Count` and `DisposedCount` are the rest.
// `Price` is the order's, in its currency. Only the items of the given kinds, by item code.
TFlowList LoadOpenOrderLines(TId orderId, TIndexKinds kinds);
// The same for a PZ or ZU.
TFlowList LoadOpenExOrderLines(TId exOrderId, TIndexKinds kinds);
