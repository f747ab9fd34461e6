// The list of the keys of production orders, which is also their picker, and their look-up edit.
#pragma once

#include "data/production/order_symbols.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowCommCodes();
std::optional<CommCode> PickCommCode(TId current, RowFilter<CommCode> filter = {});

// A read-only edit opens the key's editor.
LookupOptions CommCodeLookup(TCommTypes kinds = AllCommTypes);
