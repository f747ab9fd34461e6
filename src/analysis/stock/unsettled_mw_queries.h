// The reads of the unsettled MW documents: the lines of goods issued to a processing contractor that have not all come
// back yet.
#pragma once

#include "data/items/item_sql.h"

struct UnsettledMWFilter {
    TId StockId = 0; // every warehouse when 0
    TDay From = 0;   // no bound when 0
    TDay To = 0;
    TId AgentId = 0; // every contractor when 0
};

struct TMWShowRecord {
    TId Id = 0; // the line's
    TDay RegDate = 0;
    QString Document; // "MW/00012/HAN"
    ItemLabel Item;
    QString AgentCode; // as shown; empty without a contractor
    QString AgentName;
    TQuantity Issued = 0;
    TQuantity Remaining = 0;
    TMoney Value = 0; // of what remains, at the line's price

    TQuantity Returned() const { return Issued - Remaining; }
};

// In the order of the documents' dates and numbers, and of their lines. Corrections are not listed.
std::vector<TMWShowRecord> LoadUnsettledMW(const UnsettledMWFilter& filter);
