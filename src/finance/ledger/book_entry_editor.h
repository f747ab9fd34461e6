// The editor of one entry of the revenue-and-expense ledger.
#pragma once

#include "core/definitions/accounting.h"
#include "data/finance/ledger_rules.h"

#include <optional>

struct SavedBookEntry {
    TId Id = 0;
    BookMonth Month; // that it was saved in
};

// The id 0 adds an entry of the kind in the month.
std::optional<SavedBookEntry> EditBookEntry(TId id, TBookEventKind kind, BookMonth month);
