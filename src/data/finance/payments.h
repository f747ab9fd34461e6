// Cash and bank payments, and the invoices that they settle.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"
#include "core/types.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// `payment.Kind`: "Wpływ", "Wypływ" and "Kompensata". The first two are numbered as the vouchers KP and KW; an offset
// has no number and no value.
enum class TPaymentKind { CashIn, CashOut, Unnumbered };
// "Wpływ", "Wypływ", "Kompensata".
QString PaymentKindName(TPaymentKind kind);

// `paymentcontent.Which`.
enum class TSettledInvoice { Sales, Purchase };

// One side of a settled line: as stored, or as edited.
struct SettlementSide {
    TSettledInvoice Which{};
    TId InvoiceId = 0;
    TMoney Value = 0;        // signed: a correction due back is settled negative
    TMoney InvoiceValue = 0; // the invoice's gross, less its prepayments
    TMoney Paid = 0;         // everything recorded for the invoice when it was read, this line included
    QString Number;          // the invoice's number text

    bool operator==(const SettlementSide&) const = default;
};

// A settled line; a line that is not stored has an empty stored side.
struct TPaymentData {
    TId Id = 0; // `paymentcontent.Id`, 0 until it is stored
    SettlementSide Was;
    SettlementSide ToBe;
};

using TPaymentList = std::vector<TPaymentData>;

// A line that a new payment settles, as the invoice windows hand it over.
TPaymentData NewSettlement(TSettledInvoice which, TId invoiceId, TMoney value);

struct Payment {
    TId Id = 0;
    TPaymentKind Kind{};
    TDay SrcDate = 0; // when the money reached or left the source
    TDay PayDate = 0;
    TId CodeId = 0; // the payment source
    TId AgentId = 0;
    TId ValutId = 0;
    TMoney Value = 0;
    QString Info;
    bool Fis = false;     // taken with a retail receipt
    qint64 Number = 0;    // given when it is stored
    TId CashBoxRptId = 0; // the cash report that holds it
    TPaymentList Lines;
};

// A payment taken with a receipt, or held by a cash report, keeps its dates, contractor and value.
inline bool IsLocked(const Payment& payment)
{
    return payment.Fis || payment.CashBoxRptId != 0;
}

// Stores the lines whose edited amount is not 0.
Result<TId> InsertPayment(const Payment& payment);
// Keeps the number; writes the lines as edited: a stored line whose amount became 0 is deleted.
Result<> UpdatePayment(const Payment& payment);
// Refused for a payment taken with a receipt or held by a cash report.
Result<> DeletePayment(TId id);

// With its lines, each with its invoice's state as stored now.
std::optional<Payment> LoadPayment(TId id);
TPaymentList LoadPaymentContent(TId paymentId);
// Also true for a payment that is gone.
bool IsPaymentLocked(TId id);

struct PaymentPlace {
    TId CodeId = 0;
    TDay SrcDate = 0;
};
std::optional<PaymentPlace> GetPaymentSrcDate(TId id);

// What an invoice comes to and what has been paid on it, in the currency it is settled in. A sales invoice's value is
// the gross of its lines (an export invoice's in its own currency, rounded as it is printed), less the prepaid invoices
// that it takes in; a purchase invoice's value is its gross, and what was paid at once counts as paid.
struct InvoicePaymentState {
    TMoney Value = 0;
    TMoney Paid = 0;

    TMoney Due() const { return Value - Paid; }
    bool operator==(const InvoicePaymentState&) const = default;
};

InvoicePaymentState GetInvoicePaymentState(TSettledInvoice which, TId invoiceId);
// The same for many invoices of one register at once; an invoice that is gone is left out.
std::map<TId, InvoicePaymentState> GetInvoicePaymentStates(TSettledInvoice which, const TDatabaseIdArray& invoiceIds);
// The same for every invoice of the register whose id lies between the two, for many more than a list would carry.
std::map<TId, InvoicePaymentState> GetInvoicePaymentStatesBetween(TSettledInvoice which, TId firstId, TId lastId);

// An invoice that may be settled.
struct TInvoicePaymentRec {
    TId Id = 0;
    TMoney Value = 0;
    TMoney Due = 0;
    TDay PayDate = 0;
    QString Number;
    QString Info;
};

using TInvoicePaymentList = std::vector<TInvoicePaymentRec>;

// The contractor's invoices of one register in one currency that still have something due, and the kept one whatever
// is due on it. Sales in the base currency are the prepaid, domestic and internal invoices and their corrections; in
// any other currency the export invoices in it.
TInvoicePaymentList LoadInvoicePaymentList(TSettledInvoice which, TId agentId, TId valutId, TId keepId);

// A settlement of an invoice, as its payment history lists it.
struct PaymentHistoryRow {
    TId PaymentId = 0;
    QString SourceCode;
    TDay SrcDate = 0;
    TDay PayDate = 0;
    TPaymentKind Kind{};
    TMoney Value = 0;
};

std::vector<PaymentHistoryRow> LoadPaymentHistory(TSettledInvoice which, TId invoiceId);
