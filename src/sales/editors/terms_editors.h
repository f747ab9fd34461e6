// Changing the price, discount, VAT rate and name of invoice lines. The terms belong to the document rows behind the
// lines, so the caller builds its lines anew afterwards; rows can thus leave a line or join another.
#pragma once

#include "data/sales/invoices.h"

struct TermsEditing {
    const TInvoiceList& Lines; // built from the rows that are edited
    InvoiceValut Valut;        // in which prices are typed
    bool FourDecimals = false; // of the price of a single line; otherwise it is rounded to hundredths
};

// All are true when the rows were changed. Lines are named by their indexes.
bool ExecuteInvoiceEdit(SourceLines& sources, int line, const TermsEditing& editing);
bool ExecuteInvoiceGroupEdit(SourceLines& sources, const std::vector<int>& lines, const TermsEditing& editing);
// The one of the two that suits the selection.
bool EditSaleTerms(SourceLines& sources, const std::vector<int>& lines, const TermsEditing& editing);
