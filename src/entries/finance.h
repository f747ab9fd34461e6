// Finance windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <optional>

// What a picker's filter is told about an account of the plan.
struct AccountChoice {
    TId Id = 0;
    int Kind = 0;
    bool IsLeaf = false;
    int NodeOption = 0;
    bool IsTopLevel = false;
    QString FullCode;
};

inline Entry<std::optional<TId>(TId current, std::function<bool(const AccountChoice&)> accepts)> PickAccount;
inline Entry<std::optional<TId>(TId current, int kind)> PickIntrastatCode;
// The purchase invoice's editor.
inline Entry<std::optional<TId>(TId id)> EditInvoiceEx;
// Accepts only the sources granted to the user.
inline Entry<std::optional<TId>(TId current, bool cashBoxesOnly)> PickPaymentCode;
