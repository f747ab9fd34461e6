// The list of VAT rates, which is also their picker.
#pragma once

#include "data/dictionaries/vat_rates.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowVats();
std::optional<Vat> PickVat(TId current, RowFilter<Vat> filter = {});

// Lists and accepts the enabled rates.
LookupOptions VatLookup(const QString& hint = {});
