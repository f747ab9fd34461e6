// The firm's own VAT invoices for goods acquired from other countries of the Union (WNT).
#pragma once

#include "core/result.h"
#include "core/types.h"

struct UeInvoiceLine {
    TId VocabularyId = 0;
    TQuantity Count = 0; // A line of 0 is not written.
    TMoney Price = 0;    // In the invoice's currency.
    TId VatId = 0;
};

struct UeInvoice {
    qint64 Number = 0; // 0 takes the next one in the year of `RegDate`.
    TId AgentId = 0;
    QString Code; // The supplier's own number, which he never repeats.
    TDay RegDate = 0;
    TDay GetDate = 0;
    TDay VatDate = 0;
    TDay PayDate = 0;
    int PayStyle = 0;
    TId ValutId = 0;
    TRate Recount = 0;
    QString Info;
    std::vector<UeInvoiceLine> Lines = {};
};

Result<TId> InsertUeInvoice(const UeInvoice& invoice);
