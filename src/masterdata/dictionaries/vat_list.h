// The VAT rates on the screen: their list, which is also their picker, their editor and their look-up edit.
#pragma once

#include "core/definitions/rights.h"
#include "data/dictionaries/vat_rates.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

inline constexpr TRights VatEditRights = TRight::VatRateDefinition;

void ShowVats();
std::optional<Vat> PickVat(TId current, RowFilter<Vat> filter = {});
// The id 0 adds a rate. Gives the id of the saved rate.
std::optional<TId> EditVat(TId id);

// Lists and accepts the enabled rates.
LookupOptions VatLookup(const QString& hint = {});
