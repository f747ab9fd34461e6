// The reads of the sales by documents.
#pragma once

#include "analysis/sales/sales_filter.h"
#include "data/sales/invoice_number.h"

struct TSellDocumentItem {
    TId Id = 0;
    InvoiceNumber Number;
    TDay PayDate = 0;
    TMoney Netto = 0;      // the lines' net sales value as stored, whatever the currency
    TMoney StockValue = 0; // their value in the warehouse
};

// One row per document, in the order of registration. A correction gives the differences of its own lines. The
// printout covers every symbol: it passes `bySymbol` false.
std::vector<TSellDocumentItem> LoadSellDocuments(const SalesFilter& filter, bool bySymbol = true);
