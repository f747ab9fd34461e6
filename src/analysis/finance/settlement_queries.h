// The reads of the settlements analysis: the invoices of one register in one currency, with what is left to settle.
#pragma once

#include "data/finance/payments.h"
#include "data/sales/invoice_number.h"

#include <vector>

struct SettlementFilter {
    TSettledInvoice Which = TSettledInvoice::Sales;
    TDay From = 0; // of the invoice's date; 0 is no bound
    TDay To = 0;
    TDay PayDate = 0; // due on or before it
    TId AgentId = 0;  // 0: all
    TId ValutId = 0;  // none reads nothing
    bool Unsettled = true;
    bool Settled = true;
};

struct TPaymentsRecord {
    TId Id = 0;      // of the invoice, in its register
    TId AgentId = 0; // for a correction that of the corrected invoice
    TId ValutId = 0;
    TDay RegDate = 0;
    TDay PayDate = 0;
    TDay IncDate = 0; // of a purchase invoice's receipt
    TSettledInvoice Which = TSettledInvoice::Sales;
    TMoney Value = 0;     // gross, less the prepaid invoices that it takes in
    TMoney Remainder = 0; // "Do rozliczenia": negative when overpaid
    QString AgentCode;
    QString NIP;
    QString Number; // the number text, or a purchase invoice's own number
    QString Account;
    InvoiceNumber Sales; // of a sales invoice
};

// Sales in the base currency are the prepaid, domestic and internal invoices and their corrections; in another
// currency the export invoices in it. In the order of registration.
std::vector<TPaymentsRecord> LoadSettlements(const SettlementFilter& filter);
