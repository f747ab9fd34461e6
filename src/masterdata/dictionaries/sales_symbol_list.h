// The sales symbols on the screen: their list, which is also their picker, their editor and their look-up edit.
#pragma once

#include "data/sales/sales_symbols.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowInvoiceCodes();
// Whatever the filter, only a symbol granted to the user can be chosen.
std::optional<InvoiceCodeRow> PickInvoiceCode(TId current, RowFilter<InvoiceCodeRow> filter = {});
// The id 0 adds a symbol. Gives the id of the saved symbol.
std::optional<TId> EditInvoiceCode(TId id);

// Offers the symbols granted to the user. A read-only edit opens the symbol's editor.
LookupOptions InvoiceCodeLookup(const QString& hint = {});
