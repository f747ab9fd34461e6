// Currencies, one of which is the base currency of the firm's books.
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/code_name.h"

#include <optional>
#include <vector>

struct Valut {
    TId Id = 0;
    QString Code; // Fixed for life.
    QString Name;
    bool Base = false; // Given to a writer, true asks to make it the base currency and false changes nothing.
};

bool ValutExists(TId id);

// Without a lock or a check, for building a database. The row is never the base currency.
TId InsertValutRow(const Valut& valut);

// Moves the two built-in price lists along. Takes no lock.
void SetBaseValut(TId id);

Result<TId> InsertValut(const Valut& valut);
Result<> UpdateValut(const Valut& valut);
Result<> DeleteValut(TId id);

std::optional<Valut> GetValut(TId id);
std::optional<CodeName> GetValutCodeName(TId id);
std::optional<Valut> GetBaseValut();
std::optional<CodeName> GetBaseValutCodeName();
TId GetBaseValutId();

std::vector<Valut> LoadValutList();
LookupList LoadValutLookup();
