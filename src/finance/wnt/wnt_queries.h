// The reads of the WNT invoice list.
#pragma once

#include "core/types.h"

#include <vector>

struct ListedUeInvoice {
    TId Id = 0;
    qint64 Number = 0;
    QString AgentCode;
    QString Code;
    TDay RegDate = 0;
    TDay GetDate = 0;
    TDay PayDate = 0;
    QString ValutCode;
    TMoney Gross = 0; // in the base currency, as the invoice prints it

    QString NumberText() const;
};

// The invoices issued in the year, in the order of their numbers.
std::vector<ListedUeInvoice> LoadUeInvoicesOfYear(int year);
QString GetUeInvoiceInfo(TId id);
