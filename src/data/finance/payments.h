// Cash and bank payments, and the invoices that they settle.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>

// `payment.Kind`. The first two are numbered as the vouchers KP and KW.
enum class TPaymentKind { CashIn, CashOut, Unnumbered };
// `paymentcontent.Which`.
enum class TSettledInvoice { Sales, Purchase };

struct TPaymentData {
    TSettledInvoice Which{};
    TId InvoiceId = 0;
    TMoney Value = 0;
};

using TPaymentList = std::vector<TPaymentData>;

struct Payment {
    TPaymentKind Kind{};
    TDay SrcDate = 0; // when the money reached or left the source
    TDay PayDate = 0;
    TId CodeId = 0; // the payment source
    TId AgentId = 0;
    TId ValutId = 0;
    TMoney Value = 0;
    QString Info;
    bool Fis = false;  // taken with a retail receipt
    qint64 Number = 0; // given when it is stored
    TPaymentList Lines;
};

Result<TId> InsertPayment(const Payment& payment);
// Without its lines.
std::optional<Payment> LoadPayment(TId id);
