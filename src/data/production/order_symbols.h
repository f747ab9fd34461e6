// The keys of production orders. A key opens the order's number and decides its kind.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>

// The code and the kind are fixed for life.
struct CommCode {
    TId Id = 0;
    QString Code;
    QString Name;
    TCommType CommType{};
    TId AccountId = 0;

    bool operator==(const CommCode&) const = default;
};

inline constexpr TCommTypes AllCommTypes = TCommTypes::Range(TCommType::Product, TCommType::Service);
// The kinds of order that carry a product and a quantity.
inline constexpr TCommTypes CommTypesWithProduct{TCommType::Product, TCommType::Service};

bool CommCodeExists(TId id);

Result<TId> InsertCommCode(const CommCode& key);
Result<> UpdateCommCode(const CommCode& key);
Result<> DeleteCommCode(TId id);

std::optional<CommCode> GetCommCode(TId id);
std::optional<TCommType> GetCommCodeType(TId commCodeId);
std::vector<CommCode> LoadCommCodeList();
// By code, with the name of the kind in brackets after the key's.
LookupList LoadCommCodeLookup(TCommTypes kinds);
