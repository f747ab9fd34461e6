// A receipt from a supplier whose prices are typed in his currency, registered together with the firm's WNT invoice
// for it.
#pragma once

#include "core/result.h"
#include "data/documents/document.h"

struct SupplierReceipt {
    TDocument Document; // A PZ or ZU, its lines priced in `ValutId`.
    TId ValutId = 0;    // 0 or the base currency: the prices are in the base currency already.
    TRate Rate = RateScale;
    bool UeInvoice = false; // Also writes the WNT invoice, at the typed prices in the currency.
};

// One transaction: the receipt at its prices in the base currency together with its invoice, or neither.
Result<RegisteredDocument> RegisterSupplierReceipt(const SupplierReceipt& receipt);
