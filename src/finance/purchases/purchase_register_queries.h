// The reads of the purchase invoice register.
#pragma once

#include "core/types.h"

#include <vector>

struct ListedInvoiceEx {
    TId Id = 0;
    TId AgentId = 0;
    QString AgentCode;
    QString Nip;
    QString Code;
    QString ValutCode;
    QString Info;
    TDay RegDate = 0;
    TDay PayDate = 0;
    TDay IncDate = 0;
    bool Cor = false;
    TMoney Brutto = 0;
    TMoney ToSettle = 0; // less the part paid at once and the payments that settle it
};

// The invoices dated in the year, each once.
std::vector<ListedInvoiceEx> LoadInvoicesExOfYear(int year);
