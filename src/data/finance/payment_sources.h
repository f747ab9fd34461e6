// Payment sources: the firm's cash boxes and bank accounts.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

// `paymentcode.CashBox`.
enum class TPaymentSourceKind { Other, CashBox, Bank };

struct PaymentCode {
    TId Id = 0;
    QString Code; // Fixed for life, like the kind.
    QString Info;
    TMoney Value = 0; // The opening balance,
    TDay Date = 0;    // which holds at the start of this day; 0 for none.
    TPaymentSourceKind Kind = TPaymentSourceKind::CashBox;
    TId ValutId = 0; // A bank may have none.
};

struct PaymentCodeRow {
    TId Id = 0;
    QString Code;
    QString Info;
    TMoney Value = 0;
    TDay Date = 0;
    TPaymentSourceKind Kind{};
    bool Allowed = false;
};

// The next numbers of a source's vouchers and cash reports.
struct PaymentCodeNumbers {
    qint64 CashIn = 1;
    qint64 CashOut = 1;
    qint64 CashReport = 1;
};

// The creator is granted the new source.
Result<TId> InsertPaymentCode(const PaymentCode& source, const PaymentCodeNumbers& numbers, TId creatorId);
Result<> UpdatePaymentCode(const PaymentCode& source);
Result<> DeletePaymentCode(TId id);

std::optional<PaymentCode> GetPaymentCodeRecord(TId id);
PaymentCodeNumbers GetPaymentCodeNumbers(TId id);
// 0 for a source that takes any currency.
TId GetPaymentCodeValut(TId id);
// At the start of the day. 0 when payments in several currencies lie between that day and the opening balance.
TMoney GetPaymentCodeBalance(TId id, TDay date);

// Every source, marked with whether the user may use it.
std::vector<PaymentCodeRow> LoadPaymentCodeList(TId userId);
// The sources that the user may use.
LookupList LoadPaymentCodeLookup(TId userId);
// The cash boxes that the user may use.
LookupList LoadCashBoxLookup(TId userId);
