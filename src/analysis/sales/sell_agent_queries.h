// The reads of the sales by contractor.
#pragma once

#include "analysis/sales/sales_filter.h"

struct SellAgentFilter {
    SalesFilter Sales;
    bool ByReceiver = false; // the rows are the receivers, else the buyers
};

struct TSellAgentItem {
    TId Id = 0; // the contractor's
    QString Code;
    QString Name;
    TMoney Netto = 0;
    TMoney StockValue = 0;
};

// One row per contractor, in the order of the codes. A correction counts for the contractor of the invoice that it
// corrects; documents of a contractor that no longer exists drop out.
std::vector<TSellAgentItem> LoadSellAgents(const SellAgentFilter& filter);
