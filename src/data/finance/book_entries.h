// The entries that sales invoices make in the revenue-and-expense ledger. A closed month never changes.
#pragma once

#include "core/types.h"

// The last day of the ledger's last closed month; 0 when none is closed.
TDay GetClosedBookDate();

struct InvoiceBookEntry {
    TId InvoiceId = 0;
    TId AgentId = 0;
    TDay DocDate = 0;
    QString Code; // the invoice's number
};

// Both run under the caller's lock: "bookcontent write", and `bookevent`, `invoice`, `invoicecontent`, `state` to read.

// Makes or updates the entry: the invoice's net value less the prepaid invoices that it settles. A sale in a closed
// month is entered in the first open one.
void SetInvoiceBookEntry(const InvoiceBookEntry& entry);
void DeleteInvoiceBookEntry(TId invoiceId);

struct ExInvoiceBookEntry {
    TId InvoiceId = 0;
    TId AgentId = 0;
    TId BookEventId = 0; // for a new entry; 0 takes the default purchase event
    QString Code;        // the supplier's number
    TDay DocDate = 0;
};

// The entries of purchase invoices, under the caller's lock: "bookcontent write", and `bookevent`,
// `exinvoicecontent`, `state` to read.

// Makes the entry from the nets of the invoice's stored lines by ledger column, or refreshes it while its month is
// open. Without an event and a default purchase event there is none to make.
void SetExInvoiceBookEntry(const ExInvoiceBookEntry& entry);
// Leaves an entry of a closed month in place.
void DeleteExInvoiceBookEntry(TId invoiceId);
