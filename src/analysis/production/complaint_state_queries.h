// How far the repairs of complained items have gone: what the complaints-and-service warehouse issued on RW for
// orders of the kinds that make no product, and how much of it is still out.
#pragma once

#include "data/items/item_sql.h"

struct ComplaintStateFilter {
    TDay From = 0; // registration dates of the RW; no bound when 0
    TDay To = 0;
};

struct TReclamationRecord {
    ItemLabel Item;
    TQuantity Issued = 0;
    TQuantity InRepair = 0;
    TMoney Value = 0; // of what is in repair, at the issue prices, line by line

    TQuantity Returned() const { return Issued - InRepair; }
};
using TReclamationList = std::vector<TReclamationRecord>;

// Only the items with something still in repair, by item id.
TReclamationList LoadComplaintState(const ComplaintStateFilter& filter);
