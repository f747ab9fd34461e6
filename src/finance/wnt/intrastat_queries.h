// The reads of the Intrastat windows.
#pragma once

#include "core/types.h"
#include "data/finance/ue_invoice_amounts.h"

#include <vector>

struct CodeOf {
    TId Id = 0;
    QString Code;
};

// A line of an invoice, or a position of the declaration, with the codes' texts.
struct ListedIntrastat {
    TId Id = 0; // of the line; of one line of a position's group
    CodeOf Shipping;
    CodeOf TCondition;
    CodeOf Transaction;
    CodeOf Goods;
    CodeOf Transport;
    CodeOf Origin;
    TQuantity Weight = 0;
    TQuantity Count = 0;
    TMoney Netto = 0;
    TMoney Value = 0;
    QString GoodsInfo;
    int Position = 0;
};

// Every WNT invoice by its number, with its gross in the base currency as the hint.
LookupList LoadUeInvoiceLookup();
// The invoice's amounts in the base currency, as it is printed; all 0 for an invoice that is gone.
UeLineAmounts GetUeInvoiceTotals(TId ueInvoiceId);
// The Intrastat country of the invoice's supplier; 0 when he has none.
TId GetUeInvoiceCountry(TId ueInvoiceId);
// Only the lines whose six codes are all in the dictionaries.
std::vector<ListedIntrastat> LoadIntrastatLines(TId ueInvoiceId);
// The lines of the invoices whose supplier's document is dated in the period, one position per set of six codes.
std::vector<ListedIntrastat> LoadIntrastatDeclaration(TDay from, TDay to);
