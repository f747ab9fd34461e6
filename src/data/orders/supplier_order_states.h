// What an order to a supplier has come to. The state is never stored: it follows from the lines and the two dates.
#pragma once

#include "core/definitions/names.h"
#include "core/types.h"

struct SupplierOrderProgress {
    TQuantity Ordered = 0;  // the lines' quantities together
    TQuantity Received = 0; // what the receipts have taken of them
    bool Lacking = false;   // a line still waits for more
    TDay SendDate = 0;
    TDay AcceptDate = 0;
};

// An order that asks for nothing is empty, one that lacks nothing is closed, one received in part is in progress;
// the dates tell the others apart.
TOrderState SupplierOrderStateOf(const SupplierOrderProgress& progress);
