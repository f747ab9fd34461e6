// What the year lists and the sales history show.
#pragma once

#include "data/items/item_sql.h"
#include "data/sales/invoice_number.h"

#include <vector>

struct ListedInvoice {
    TId Id = 0;
    InvoiceNumber Number;
    TDay DocDate = 0;
    TMoney Gross = 0;
    bool HasLines = false; // a cancelled one has none
    bool CorNeed = false;
    bool Settled = false; // by a later invoice
    QString Valut;        // empty in the base currency
    QString BuyerCode;    // as stored; a correction has the buyer of its invoice
    QString BuyerName;
};

// Invoices and corrections alike, in the order of issue.
std::vector<ListedInvoice> LoadInvoicesOfYear(TInvoiceType type, int year);

// Whatever is 0 or empty does not narrow the history.
struct SalesHistoryFilter {
    TId ItemId = 0;
    QString ItemMask; // counts only without an item
    TId ReceiverId = 0;
    TDay From = 0;
    TDay To = 0;
};

struct SalesHistoryLine {
    TId Id = 0;
    TId InvoiceId = 0;
    InvoiceNumber Number;
    TMoney Price = 0; // before the discount
    TPercent Discount = 0;
    TQuantity Count = 0;  // in a correction, the difference
    QString ReceiverCode; // as stored; a correction has the receiver of its invoice
    QString ReceiverName;
    ItemLabel Item;
};

std::vector<SalesHistoryLine> LoadSalesHistory(const SalesHistoryFilter& filter);
