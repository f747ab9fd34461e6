#include "data/finance/payments.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/input_limits.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/settlement.h"
#include "data/sales/invoice_lines.h"
#include "data/sales/invoice_number.h"

#include <algorithm>
#include <set>

namespace {

// Every writer of payments locks the same tables, so that they never wait for each other in two orders. The invoices
// are locked under the aliases with which their state is read, so that none is deleted, cancelled or settled
// elsewhere between the check and the write.
constexpr char PaymentLocks[] = "state write, valut write, agent write, paymentcode write, cashboxrpt write,"
                                " payment write, paymentcontent write, paymentcontent P write, exinvoice E write,"
                                " invoice write, invoice A write, invoice D write, invoice K write, invoice T write,"
                                " invoicecontent write, invoicecontent C write, invoicevalut W write,"
                                " invoicevalut X write, vat V write";

// What a payment settles of each invoice, by register and invoice.
using SettledAmounts = std::map<std::pair<TSettledInvoice, TId>, TMoney>;

// The lines that are written, as edited.
SettledAmounts EditedAmounts(const TPaymentList& lines)
{
    SettledAmounts amounts;
    for (const TPaymentData& line : lines) {
        if (line.ToBe.Value != 0)
            amounts[{line.ToBe.Which, line.ToBe.InvoiceId}] += line.ToBe.Value;
    }
    return amounts;
}

SettledAmounts StoredAmounts(TId paymentId)
{
    SettledAmounts amounts;
    if (paymentId <= 0)
        return amounts;
    for (const auto& [which, invoiceId, value] :
         SelectAll<TSettledInvoice, TId, TMoney>("select Which,InvoiceId,sum(Value) from paymentcontent"
                                                 " where PaymentId=%d group by Which,InvoiceId order by 1,2",
                                                 paymentId))
        amounts[{which, invoiceId}] = value;
    return amounts;
}

// Whether an amount lies between 0 and the bound, on the bound's side.
bool Within(TMoney amount, TMoney bound)
{
    return bound >= 0 ? 0 <= amount && amount <= bound : bound <= amount && amount <= 0;
}

QString InvoiceCalled(const TPaymentList& lines, TSettledInvoice which, TId invoiceId)
{
    for (const TPaymentData& line : lines) {
        if (line.ToBe.Which == which && line.ToBe.InvoiceId == invoiceId && !line.ToBe.Number.isEmpty())
            return "Faktura " + line.ToBe.Number;
    }
    return "Rozliczana faktura";
}

// Each invoice whose settlement the payment changes must still be there and not cancelled, and the payment may take
// of it no more than stays due without it, nor turn what is due the other way; an amount that the payment already
// settled and now lowers is kept, whatever was paid meanwhile.
Result<> CheckSettledInvoices(const Payment& payment)
{
    const SettledAmounts stored = StoredAmounts(payment.Id);
    const SettledAmounts edited = EditedAmounts(payment.Lines);
    for (const TSettledInvoice which : {TSettledInvoice::Sales, TSettledInvoice::Purchase}) {
        TDatabaseIdArray changed;
        for (const auto& [key, amount] : edited) {
            const auto was = stored.find(key);
            if (key.first == which && (was == stored.end() || was->second != amount))
                changed.push_back(key.second);
        }
        if (changed.empty())
            continue;
        const auto states = GetInvoicePaymentStates(which, changed);
        const auto withLines =
            which == TSettledInvoice::Sales
                ? SelectAll<TId>("select distinct InvoiceId from invoicecontent where InvoiceId in (%s) order by 1",
                                 changed)
                : std::vector<TId>{};
        for (const TId invoiceId : changed) {
            const QString invoice = InvoiceCalled(payment.Lines, which, invoiceId);
            const auto state = states.find(invoiceId);
            if (state == states.end())
                return Refuse(invoice + " została skasowana");
            if (which == TSettledInvoice::Sales && !std::ranges::binary_search(withLines, invoiceId))
                return Refuse(invoice + " została anulowana");
            const auto was = stored.find({which, invoiceId});
            const TMoney before = was == stored.end() ? 0 : was->second;
            const TMoney after = edited.at({which, invoiceId});
            const TMoney due = state->second.Due() + before;
            if (!Within(after, due) && !Within(after, before))
                return Refuse(QString("%1 ma do rozliczenia %2, a płatność rozlicza na niej %3")
                                  .arg(invoice, FormatDecimal2(due), FormatDecimal2(after)));
        }
    }
    return {};
}

Result<> CheckPayment(const Payment& payment, bool checkReports)
{
    if (!Exists("select Id from valut where Id=%d", payment.ValutId))
        return Refuse("Podana valuta nie istnieje");
    if (!Exists("select Id from agent where Id=%d", payment.AgentId))
        return Refuse("Podany kontrahent nie istnieje");
    if (!Exists("select Id from paymentcode where Id=%d", payment.CodeId))
        return Refuse("Podane źródło nie istnieje");
    if (checkReports &&
        Exists("select Id from cashboxrpt where CodeId=%d and EndDate>=%d", payment.CodeId, payment.SrcDate))
        return Refuse("Istnieje raport kasowy obejmujący podaną datę");
    return CheckSettledInvoices(payment);
}

// An inflow or outflow settles between nothing and its value, an offset has no value and balances its two sides.
Result<> CheckSettledSum(const Payment& payment)
{
    const bool offset = payment.Kind == TPaymentKind::Unnumbered;
    if (offset && payment.Value != 0)
        return Refuse("Kompensata nie może mieć wartości");
    if (IsSettledSumValid(payment.Kind, SettledSum(payment.Kind, payment.Lines), payment.Value))
        return {};
    if (offset)
        return Refuse("Kompensata musi rozliczać należności i zobowiązania w tej samej kwocie");
    return Refuse(OutOfRangeText("Rozliczono", FormatDecimal2(0), FormatDecimal2(payment.Value)));
}

// What the payment editor lets through, whoever writes the payment.
Result<> CheckPaymentInput(const Payment& payment)
{
    if (Result<> checked =
            FirstRefusal({CheckRecordDay(payment.SrcDate, "Z dnia"), CheckRecordDay(payment.PayDate, "Data operacji"),
                          CheckLimit(payment.Value, InputLimits::Amount, "Wartość")});
        !checked)
        return checked;
    for (const TPaymentData& line : payment.Lines)
        if (Result<> checked = CheckLimit(line.ToBe.Value, InputLimits::SignedAmount, "Wartość rozliczenia"); !checked)
            return checked;
    if (payment.PayDate > payment.SrcDate)
        return Refuse("Data operacji nie może być późniejsza niż data \"Z dnia\"");
    return CheckSettledSum(payment);
}

qint64 NextVoucherNumber(const Payment& payment)
{
    if (payment.Kind == TPaymentKind::Unnumbered)
        return 0;
    const int group = payment.Kind == TPaymentKind::CashIn ? StateGroups::CashInNumbers : StateGroups::CashOutNumbers;
    return NextSeriesNumber({group, payment.CodeId});
}

// A stored line whose amount became 0 is deleted; a new one of 0 is never written.
void SyncPaymentContent(TId paymentId, const TPaymentList& lines)
{
    for (const TPaymentData& line : lines) {
        const SettlementSide& side = line.ToBe;
        if (line.Id > 0 && side.Value == 0)
            Execute("delete from paymentcontent where Id=%d and PaymentId=%d", line.Id, paymentId);
        else if (line.Id > 0)
            Execute("update paymentcontent set Which=%d, InvoiceId=%d, Value=%d where Id=%d and PaymentId=%d",
                    side.Which, side.InvoiceId, side.Value, line.Id, paymentId);
        else if (side.Value != 0)
            Execute("insert into paymentcontent set PaymentId=%d, Which=%d, InvoiceId=%d, Value=%d", paymentId,
                    side.Which, side.InvoiceId, side.Value);
    }
}

Result<TId> InsertCheckedPayment(const Payment& payment)
{
    OrThrow(CheckPayment(payment, true));
    const TId id = Insert("insert into payment set Number=%d, Kind=%d, SrcDate=%d, PayDate=%d, CodeId=%d, AgentId=%d,"
                          " ValutId=%d, Value=%d, Info='%s', Fis=%d",
                          NextVoucherNumber(payment), payment.Kind, payment.SrcDate, payment.PayDate, payment.CodeId,
                          payment.AgentId, payment.ValutId, payment.Value, payment.Info, payment.Fis);
    SyncPaymentContent(id, payment.Lines);
    return id;
}

Result<> LockRefusal(const Payment& stored)
{
    return Refuse(stored.Fis ? "Platność jest zarejestrowana na drukarce fiskalnej"
                             : "Platność jest zarejestrowana w raporcie kasowym");
}

std::optional<Payment> LoadPaymentHeader(TId id)
{
    return SelectOne<Payment>("select Id,Kind,SrcDate,PayDate,CodeId,AgentId,ValutId,Value,Info,Fis,Number,CashBoxRptId"
                              " from payment where Id=%d",
                              id);
}

// The source and the kind stay as they were stored. A payment that was locked meanwhile keeps its dates, contractor
// and value, and a report that holds it is no reason to refuse its remarks.
Result<> UpdateCheckedPayment(const Payment& payment)
{
    const auto stored = LoadPaymentHeader(payment.Id);
    if (!stored)
        return Refuse("Płatność została skasowana");
    const bool locked = IsLocked(*stored);
    if (locked && (payment.SrcDate != stored->SrcDate || payment.PayDate != stored->PayDate ||
                   payment.AgentId != stored->AgentId || payment.Value != stored->Value))
        return LockRefusal(*stored);
    Payment checked = payment;
    checked.CodeId = stored->CodeId;
    checked.Kind = stored->Kind;
    OrThrow(CheckPayment(checked, !locked));
    Execute("update payment set SrcDate=%d, PayDate=%d, AgentId=%d, ValutId=%d, Value=%d, Info='%s' where Id=%d",
            checked.SrcDate, checked.PayDate, checked.AgentId, checked.ValutId, checked.Value, checked.Info,
            checked.Id);
    SyncPaymentContent(checked.Id, checked.Lines);
    return {};
}

// The gross of an export invoice's line in the invoice's currency, as its printout works it out: the discounted
// price is converted and rounded to the cent once.
TMoney ExportLineGross(TMoney price, TPercent discount, TQuantity count, TPercent vatPercent, TRate rate)
{
    if (rate <= 0)
        return 0;
    const TMoney unitPrice =
        RoundDiv(Wide(price) * (HundredPercent - discount) * RateScale, Wide(rate) * HundredPercent * Hundredth) *
        Hundredth;
    return ComputeLineAmounts({.Price = unitPrice, .VatPercent = vatPercent}, count, TPricing::FromNet).Gross;
}

// The invoices asked about, as a condition on the column that holds their ids: those of a list, or every one whose
// id lies in a range.
using InvoiceIds = std::function<Sql(SqlFormat<> column)>;

std::map<TId, InvoicePaymentState> SalesStates(const InvoiceIds& ids)
{
    std::map<TId, InvoicePaymentState> states;
    std::set<TId> exported;
    for (const auto& [id, type] :
         SelectAll<TId, TInvoiceType>("select Id,InvoiceType from invoice where %s", ids("Id"))) {
        states[id];
        if (type == TInvoiceType::FE)
            exported.insert(id);
    }
    if (states.empty())
        return states;

    // The other invoices come to the gross of their lines.
    for (const auto& [id, gross] :
         SelectAll<TId, TMoney>("select C.InvoiceId,sum(C.Brutto) from invoicecontent C where %s group by C.InvoiceId",
                                ids("C.InvoiceId"))) {
        if (const auto state = states.find(id); state != states.end() && !exported.contains(id))
            state->second.Value = gross;
    }
    // An export invoice, or its correction, is settled in its currency at its own rate; one without a currency row
    // is in the base currency, at 1.
    for (const auto& [id, price, discount, count, percent, rate] :
         SelectAll<TId, TMoney, TPercent, TQuantity, TPercent, TRate>(
             "select C.InvoiceId,C.Price,C.Discount,C.Count,coalesce(V.Percent,0),"
             "coalesce(W.Reprice,X.Reprice,%d) from invoicecontent C join invoice D on D.Id=C.InvoiceId"
             " left join vat V on V.Id=C.VatId left join invoicevalut W on W.InvoiceId=D.Id"
             " left join invoicevalut X on X.InvoiceId=D.CorectedId where D.InvoiceType=%d and %s",
             RateScale, TInvoiceType::FE, ids("C.InvoiceId")))
        states[id].Value += ExportLineGross(price, discount, count, percent, rate);

    // The prepaid invoices and their corrections, by the domestic or internal invoice that takes them in.
    for (const auto& [id, gross] : SelectAll<TId, TMoney>(
             "select A.PrevInvoiceId,sum(C.Brutto) from invoice A join invoice T on T.Id=A.PrevInvoiceId"
             " join invoice K on K.Id=A.Id or K.CorectedId=A.Id join invoicecontent C on C.InvoiceId=K.Id"
             " where T.InvoiceType in (%d,%d) and %s and A.InvoiceType=%d group by A.PrevInvoiceId",
             TInvoiceType::FV, TInvoiceType::FW, ids("A.PrevInvoiceId"), TInvoiceType::FZ))
        states[id].Value -= gross;
    for (const auto& [id, paid] : SelectAll<TId, TMoney>("select InvoiceId,sum(Value) from paymentcontent"
                                                         " where Which=%d and %s group by InvoiceId",
                                                         TSettledInvoice::Sales, ids("InvoiceId")))
        if (const auto state = states.find(id); state != states.end())
            state->second.Paid = paid;
    return states;
}

std::map<TId, InvoicePaymentState> PurchaseStates(const InvoiceIds& ids)
{
    std::map<TId, InvoicePaymentState> states;
    for (const auto& [id, value, paid] : SelectAll<TId, TMoney, TMoney>(
             "select E.Id,E.Brutto,E.PayPart+coalesce(sum(P.Value),0) from exinvoice E"
             " left join paymentcontent P on P.InvoiceId=E.Id and P.Which=%d where %s group by E.Id",
             TSettledInvoice::Purchase, ids("E.Id")))
        states[id] = {value, paid};
    return states;
}

std::map<TId, InvoicePaymentState> StatesOf(TSettledInvoice which, const InvoiceIds& ids)
{
    return which == TSettledInvoice::Purchase ? PurchaseStates(ids) : SalesStates(ids);
}

struct ContentRow {
    TId Id = 0;
    TSettledInvoice Which{};
    TId InvoiceId = 0;
    TMoney Value = 0;
    QString PurchaseCode;
    InvoiceNumber Sales;
};

struct ChoosableRow {
    TId Id = 0;
    TDay PayDate = 0;
    QString Info;
    QString PurchaseCode;
    InvoiceNumber Sales;
};

} // namespace

QString PaymentKindName(TPaymentKind kind)
{
    static const QString names[] = {"Wpływ", "Wypływ", "Kompensata"};
    return names[std::clamp(int(kind), 0, 2)];
}

TPaymentData NewSettlement(TSettledInvoice which, TId invoiceId, TMoney value)
{
    return {.ToBe = {.Which = which, .InvoiceId = invoiceId, .Value = value}};
}

Result<TId> InsertPayment(const Payment& payment)
{
    if (const Result<> checked = CheckPaymentInput(payment); !checked)
        return Refuse(checked.error());
    return LockedWrite(PaymentLocks, [&] { return InsertCheckedPayment(payment); });
}

Result<> UpdatePayment(const Payment& payment)
{
    if (const Result<> checked = CheckPaymentInput(payment); !checked)
        return checked;
    return LockedWrite(PaymentLocks, [&] { return UpdateCheckedPayment(payment); });
}

Result<> DeletePayment(TId id)
{
    return LockedWrite(PaymentLocks, [&]() -> Result<> {
        const auto stored = LoadPaymentHeader(id);
        if (!stored)
            return {};
        if (IsLocked(*stored))
            return LockRefusal(*stored);
        Execute("delete from paymentcontent where PaymentId=%d", id);
        Execute("delete from payment where Id=%d", id);
        return {};
    });
}

std::optional<Payment> LoadPayment(TId id)
{
    const OneMoment moment(OneMoment::Reads::Alone);
    auto payment = LoadPaymentHeader(id);
    if (payment)
        payment->Lines = LoadPaymentContent(id);
    return payment;
}

TPaymentList LoadPaymentContent(TId paymentId)
{
    const auto rows =
        SelectAll<ContentRow>("select I.Id,I.Which,I.InvoiceId,I.Value,coalesce(E.Code,''),%s from paymentcontent I"
                              " left join exinvoice E on E.Id=I.InvoiceId left join invoice D on D.Id=I.InvoiceId"
                              " where I.PaymentId=%d order by I.Id",
                              InvoiceNumberColumns("D"), paymentId);
    TDatabaseIdArray ids[2];
    for (const ContentRow& row : rows)
        ids[int(row.Which == TSettledInvoice::Purchase)].push_back(row.InvoiceId);
    const std::map<TId, InvoicePaymentState> states[2] = {GetInvoicePaymentStates(TSettledInvoice::Sales, ids[0]),
                                                          GetInvoicePaymentStates(TSettledInvoice::Purchase, ids[1])};
    TPaymentList lines;
    for (const ContentRow& row : rows) {
        const bool purchase = row.Which == TSettledInvoice::Purchase;
        const auto state = states[int(purchase)].find(row.InvoiceId);
        const InvoicePaymentState found = state == states[int(purchase)].end() ? InvoicePaymentState{} : state->second;
        const SettlementSide side{.Which = row.Which,
                                  .InvoiceId = row.InvoiceId,
                                  .Value = row.Value,
                                  .InvoiceValue = found.Value,
                                  .Paid = found.Paid,
                                  .Number = purchase ? row.PurchaseCode : FormatInvoiceNumber(row.Sales)};
        lines.push_back({row.Id, side, side});
    }
    return lines;
}

bool IsPaymentLocked(TId id)
{
    const auto payment = LoadPaymentHeader(id);
    return !payment || IsLocked(*payment);
}

std::optional<PaymentPlace> GetPaymentSrcDate(TId id)
{
    return SelectOne<PaymentPlace>("select CodeId,SrcDate from payment where Id=%d", id);
}

InvoicePaymentState GetInvoicePaymentState(TSettledInvoice which, TId invoiceId)
{
    const auto states = GetInvoicePaymentStates(which, {invoiceId});
    return states.empty() ? InvoicePaymentState{} : states.begin()->second;
}

std::map<TId, InvoicePaymentState> GetInvoicePaymentStates(TSettledInvoice which, const TDatabaseIdArray& invoiceIds)
{
    if (invoiceIds.empty())
        return {};
    return StatesOf(which, [&](SqlFormat<> column) { return Sql("%s in (%s)", Sql(column), invoiceIds); });
}

std::map<TId, InvoicePaymentState> GetInvoicePaymentStatesBetween(TSettledInvoice which, TId firstId, TId lastId)
{
    return StatesOf(which,
                    [&](SqlFormat<> column) { return Sql("%s between %d and %d", Sql(column), firstId, lastId); });
}

TInvoicePaymentList LoadInvoicePaymentList(TSettledInvoice which, TId agentId, TId valutId, TId keepId)
{
    std::vector<ChoosableRow> rows;
    if (which == TSettledInvoice::Purchase) {
        rows = SelectAll<ChoosableRow>("select Id,PayDate,coalesce(Info,''),Code from exinvoice"
                                       " where AgentId=%d and ValutId=%d order by Id",
                                       agentId, valutId);
    } else if (valutId == GetBaseValutId()) {
        rows = SelectAll<ChoosableRow>(
            "select D.Id,D.PayDate,coalesce(D.Info,''),'',%s from invoice D left join invoice K on K.Id=D.CorectedId"
            " where D.InvoiceType in (%d,%d,%d) and (D.AgentId=%d or K.AgentId=%d) order by D.Id",
            InvoiceNumberColumns("D"), TInvoiceType::FZ, TInvoiceType::FV, TInvoiceType::FW, agentId, agentId);
    } else {
        rows = SelectAll<ChoosableRow>("select D.Id,D.PayDate,coalesce(D.Info,''),'',%s from invoice D"
                                       " left join invoice K on K.Id=D.CorectedId"
                                       " join invoicevalut W on W.InvoiceId=if(D.CorectedId<>0,D.CorectedId,D.Id)"
                                       " join valut V on V.Code=W.Valut and V.Id=%d"
                                       " where D.InvoiceType=%d and (D.AgentId=%d or K.AgentId=%d) order by D.Id",
                                       InvoiceNumberColumns("D"), valutId, TInvoiceType::FE, agentId, agentId);
    }
    TDatabaseIdArray ids;
    for (const ChoosableRow& row : rows)
        ids.push_back(row.Id);
    const auto states = GetInvoicePaymentStates(which, ids);
    TInvoicePaymentList list;
    for (const ChoosableRow& row : rows) {
        const auto state = states.find(row.Id);
        if (state == states.end() || (state->second.Due() == 0 && row.Id != keepId))
            continue;
        list.push_back(
            {.Id = row.Id,
             .Value = state->second.Value,
             .Due = state->second.Due(),
             .PayDate = row.PayDate,
             .Number = which == TSettledInvoice::Purchase ? row.PurchaseCode : FormatInvoiceNumber(row.Sales),
             .Info = row.Info});
    }
    return list;
}

std::vector<PaymentHistoryRow> LoadPaymentHistory(TSettledInvoice which, TId invoiceId)
{
    return SelectAll<PaymentHistoryRow>(
        "select D.Id,C.Code,D.SrcDate,D.PayDate,D.Kind,P.Value from paymentcode C,paymentcontent P,payment D"
        " where P.PaymentId=D.Id and C.Id=D.CodeId and P.InvoiceId=%d and P.Which=%d order by D.SrcDate,D.Id",
        invoiceId, which);
}
