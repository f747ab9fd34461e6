// The currencies on the screen: their list, which is also their picker, their editor and their look-up edit.
#pragma once

#include "data/dictionaries/currencies.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowValuts();
std::optional<Valut> PickValut(TId current, RowFilter<Valut> filter = {});
// The id 0 adds a currency. Gives the id of the saved currency.
std::optional<TId> EditValut(TId id);

// For `new TAutoAdjust("EValut", ValutLookup())`. A read-only edit opens the currency's editor.
LookupOptions ValutLookup(const QString& hint = {});
