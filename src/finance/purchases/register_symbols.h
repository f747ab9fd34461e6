// The symbols that divide the purchase VAT register.
#pragma once

#include "data/finance/purchase_invoices.h"
#include "ui/lists/list_column.h"

void ShowExInvoiceCodes();
std::optional<ExInvoiceCode> PickExInvoiceCode(TId current, RowFilter<ExInvoiceCode> filter = {});
std::optional<TId> EditExInvoiceCode(TId id);
