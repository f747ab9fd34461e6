// What the printouts of sales read besides the invoice itself.
#pragma once

#include "data/sales/invoice_lines.h"

#include <QHash>

struct PrintedItem {
    QString Pkwiu;
    QString BuyersCode; // the buyer's own code of the item
    QString ForeignName;
    QString ForeignUnit;
};

// By item id.
QHash<TId, PrintedItem> LoadPrintedItems(const TInvoiceList& lines, TId buyerId);
