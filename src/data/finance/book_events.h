// The events of the revenue-and-expense ledger: a symbol, the kind that decides which columns its entries use, and the
// description printed in the ledger.
#pragma once

#include "core/definitions/accounting.h"
#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/dictionary.h"

#include <optional>
#include <vector>

struct BookEvent {
    TId Id = 0;
    QString Code; // fixed for life
    TBookEventKind Kind = TBookEventKind::Revenue;
    QString Info;
};

extern const Dictionary<BookEvent> BookEventDictionary;

// An event in use by an entry, or chosen as a default for invoices, is not deleted.
Result<TId> InsertBookEvent(const BookEvent& event);
Result<> UpdateBookEvent(const BookEvent& event);
Result<> DeleteBookEvent(TId id);

std::optional<BookEvent> GetBookEvent(TId id);
std::vector<BookEvent> LoadBookEventList();
// By code, with the description as the long text.
LookupList LoadBookEventLookup(EnumSet<TBookEventKind> kinds);

// The event that invoices of the kind are entered under: the one chosen in the settings, else the first of its kind.
// Purchases share their default with expenses. 0 when there is none.
TId GetDefaultBookEvent(TBookEventKind kind);
