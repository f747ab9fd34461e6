// The list of currencies, which is also their picker, and their look-up edit.
#pragma once

#include "data/dictionaries/currencies.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowValuts();
std::optional<Valut> PickValut(TId current, RowFilter<Valut> filter = {});

// For `new TAutoAdjust("EValut", ValutLookup())`. A read-only edit opens the currency's editor.
LookupOptions ValutLookup(const QString& hint = {});
