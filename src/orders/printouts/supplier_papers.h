// A supplier order as it goes to the supplier, on paper or in a letter. Bit 0 of the kind shows the prices, and bit 1
// makes it an order rather than a request for an offer: 3 an order with prices, 2 one without, 0 a request.
#pragma once

#include "core/types.h"

void PrintSupplierOrder(TId exOrderId, int kind);
// Hands the mail program a new letter to the supplier.
void MailSupplierOrder(TId exOrderId, int kind);
