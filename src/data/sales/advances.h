// Prepaid and pro forma invoices as a later invoice settles them, each with its corrections folded in.
#pragma once

#include "core/definitions/kinds.h"
#include "data/dictionaries/vat_rates.h"

// The amounts are in the base currency.
struct Advance {
    TId Id = 0;
    TInvoiceType Type{};
    QString Number;
    TDay RegDate = 0;
    TRate Rate = RateScale; // of its own currency
    TMoney Net = 0;
    TMoney Gross = 0;
    TVatList VatTotals; // the rates that it uses, the highest first
};

using Advances = std::vector<Advance>;

// All three are ordered by date of issue and leave out cancelled invoices.

// The contractor's unsettled ones in this currency.
Advances LoadAttachableInvoices(TId agentId, const QString& valutCode);
// Those that the invoice settles.
Advances LoadAttachedInvoices(TId invoiceId);
Advances LoadAdvances(const TDatabaseIdArray& ids);

struct AdvanceSums {
    TMoney PrepaidNet = 0;
    TMoney PrepaidGross = 0;
    TMoney ProformaGross = 0;
};

AdvanceSums SumAttachedInvoices(const Advances& advances);
