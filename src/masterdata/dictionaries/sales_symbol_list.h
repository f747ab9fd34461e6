// The list of sales symbols, which is also their picker, and their look-up edit.
#pragma once

#include "data/sales/sales_symbols.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowInvoiceCodes();
// Whatever the filter, only a symbol granted to the user can be chosen.
std::optional<InvoiceCodeRow> PickInvoiceCode(TId current, RowFilter<InvoiceCodeRow> filter = {});

// Offers the symbols granted to the user. A read-only edit opens the symbol's editor.
LookupOptions InvoiceCodeLookup(const QString& hint = {});
