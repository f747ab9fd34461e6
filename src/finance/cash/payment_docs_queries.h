// The reads of the cash and bank transaction list.
#pragma once

#include "core/types.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"

struct ListedPayment {
    TId Id = 0;
    TId AgentId = 0;
    TId ValutId = 0;
    TId CodeId = 0;
    QString AgentCode;
    QString ValutCode;
    QString SourceCode;
    QString Info;
    TDay SrcDate = 0;
    TDay PayDate = 0;
    TPaymentKind Kind{};
    TMoney Value = 0;
    TMoney SettledSales = 0;
    TMoney SettledPurchases = 0;
    qint64 Number = 0;
    TPaymentSourceKind SourceKind{};
    // Worked out after reading.
    TMoney Unsettled = 0;
    TMoney Balance = 0; // after the payment, from the opening balance given
};

struct PaymentDocsFilter {
    TDay From = 0;
    TDay To = 0;
    TId SourceId = 0; // 0 for every source that the user may use
    TId UserId = 0;
};

// In the order of their dates, with the unsettled parts and the running balance from `opening`.
std::vector<ListedPayment> LoadPaymentDocs(const PaymentDocsFilter& filter, TMoney opening);
