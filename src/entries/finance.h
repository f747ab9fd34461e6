// Finance windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "data/finance/payments.h"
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

// The payment editor; a new payment for id 0. Gives the payment's id when the window was closed with OK, which a stored
// payment always is, so that lists reload.
inline Entry<std::optional<TId>(TId id)> EditPayment;
// Every payment that settles the invoice, and their total. The invoice is shown by its number text, the total by the
// currency's code with its name as the hint.
inline Entry<void(const QString& invoiceText, const QString& valutCode, const QString& valutName, TSettledInvoice which,
                  TId invoiceId)>
    ExecutePaymentHistory;

// An invoice that a payment is to settle, as the settlements analysis gives it when it chooses.
struct InvoiceToSettle {
    TId AgentId = 0;
    TId ValutId = 0;
    TId InvoiceId = 0;
    TSettledInvoice Which{};
};
// An outflow starts with the purchase invoices, any other kind with the sales invoices.
inline Entry<std::optional<InvoiceToSettle>(TDay date, TPaymentKind kind, TId agentId, TId valutId)>
    PickInvoiceToSettle;
