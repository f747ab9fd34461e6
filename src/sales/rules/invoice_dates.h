// Which dates a sales document may bear.
#pragma once

#include "data/sales/invoices.h"

struct InvoiceCalendar {
    TDay WorkingDate = 0;
    TDay ClosedUntil = 0; // the last day of the last closed accounting month

    // A registered document keeps its date of issue, however old.
    bool AllowsRegDate(const InvoiceHeader& header) const;
    bool AllowsVatDate(const InvoiceHeader& header) const;
    bool HasClosed(TDay day) const { return day <= ClosedUntil; }
};

bool IsDocDateValid(const InvoiceHeader& header);
bool IsPayDateValid(const InvoiceHeader& header);
