// Finance windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <QString>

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
// Accepts only the sources granted to the user.
inline Entry<std::optional<TId>(TId current, bool cashBoxesOnly)> PickPaymentCode;

// A new purchase invoice with these filled in, as an intra-EU acquisition hands it over.
struct InvoiceExPreset {
    TId SellerId = 0;
    QString Info;
    QString Number;
    TMoney Gross = 0;
    TDay PayDate = 0;
    TDay IncDate = 0;
    TDay VatDate = 0;
    TDay DocDate = 0;
    TId ValutId = 0;
};

// Both give the invoice's id when the window was closed with OK, which a stored invoice always is.
inline Entry<std::optional<TId>(TId id)> EditInvoiceEx;
inline Entry<std::optional<TId>(const InvoiceExPreset& preset)> EditInvoiceExPreset;
