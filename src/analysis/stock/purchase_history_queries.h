// The reads of the purchase history: the lines of goods receipts, of one item, of one supplier, or of both.
#pragma once

#include "data/items/item_sql.h"

#include <vector>

// Whatever is 0 does not narrow the history; without an item and a supplier nothing is read.
struct PurchaseHistoryFilter {
    TId ItemId = 0;
    TId SupplierId = 0;
    TDay From = 0;
    TDay To = 0;
};

struct PurchasedLine {
    TId Id = 0; // of the line
    TId DocumentId = 0;
    TId StockId = 0;
    qint64 Number = 0;
    QString StockCode;
    TDay RegDate = 0;
    TMoney Price = 0;
    TQuantity Count = 0; // after the receipt's corrections and returns
    QString SupplierCode;
    QString SupplierName;
    ItemLabel Item;

    TMoney Value() const;
    // "PZ/00012/HAN".
    QString DocumentText() const;
};

// The receipts' own lines, never their corrections, in the order of registration.
std::vector<PurchasedLine> LoadPurchaseHistory(const PurchaseHistoryFilter& filter);
