// The reads of the VAT registers.
#pragma once

#include "finance/vat/vat_register_rows.h"

enum class TRegisterScope { All, InvoicesOnly, CorrectionsOnly };

struct SalesRegisterFilter {
    TDay From = 0; // 0: no bound
    TDay To = 0;
    std::vector<TInvoiceType> Types;
    TRegisterScope Scope = TRegisterScope::All;
    TId SymbolId = -1; // -1 any symbol, 0 only documents outside the dictionary's symbols
};

// One row per sales document and rate, ordered by document and rate, with the prepaid invoices that a final invoice
// settles taken off it.
TRVatList LoadSalesVatRegister(const SalesRegisterFilter& filter);
// The net of a sales line: its price after the discount in hundredths, times the quantity, in hundredths again, each
// rounded half away from zero as the invoice does, so that a full reversal sums to nothing.
TMoney SalesLineNet(TQuantity count, TMoney price, TPercent discount);
// Of every final invoice whose VAT date lies in the period (0: no bound), at once.
std::vector<PrepaidVatTotal> LoadPrepaidVatTotals(TDay from, TDay to);

// Which register lines of purchases are listed, by how much of their input VAT is deducted.
struct DeductionBoxes {
    bool Full = true;
    bool None = true;
    bool Partial = true;
    bool ZeroRated = true;
};

struct PurchaseRegisterFilter {
    TDay From = 0;
    TDay To = 0;
    TRegisterScope Scope = TRegisterScope::All;
    bool FixedAssets = false;
    TId SymbolId = -1; // -1 any register
    DeductionBoxes Boxes;
};

// One row per purchase invoice and rate, ordered by document date, invoice and rate.
TRVatList LoadPurchaseVatRegister(const PurchaseRegisterFilter& filter);
