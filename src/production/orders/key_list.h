// The keys of production orders on the screen: their list, which is also their picker, their editor and their
// look-up edit.
#pragma once

#include "data/production/order_symbols.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

void ShowCommCodes();
std::optional<CommCode> PickCommCode(TId current, RowFilter<CommCode> filter = {});
// The id 0 adds one. Gives the id of the saved key.
std::optional<TId> EditCommCode(TId id);

// A read-only edit opens the key's editor.
LookupOptions CommCodeLookup(TCommTypes kinds = AllCommTypes);
