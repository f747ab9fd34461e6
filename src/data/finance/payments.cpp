#include "data/finance/payments.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"

namespace {

Result<> CheckPayment(const Payment& payment)
{
    if (!Exists("select Id from valut where Id=%d", payment.ValutId))
        return Refuse("Podana valuta nie istnieje");
    if (!Exists("select Id from agent where Id=%d", payment.AgentId))
        return Refuse("Podany kontrahent nie istnieje");
    if (!Exists("select Id from paymentcode where Id=%d", payment.CodeId))
        return Refuse("Podane źródło nie istnieje");
    if (Exists("select Id from cashboxrpt where CodeId=%d and EndDate>=%d", payment.CodeId, payment.SrcDate))
        return Refuse("Istnieje raport kasowy obejmujący podaną datę");
    return {};
}

qint64 NextVoucherNumber(const Payment& payment)
{
    if (payment.Kind == TPaymentKind::Unnumbered)
        return 0;
    const int group = payment.Kind == TPaymentKind::CashIn ? StateGroups::CashInNumbers : StateGroups::CashOutNumbers;
    return NextSeriesNumber({group, payment.CodeId});
}

Result<TId> InsertCheckedPayment(const Payment& payment)
{
    OrThrow(CheckPayment(payment));
    const TId id = Insert("insert into payment set Number=%d, Kind=%d, SrcDate=%d, PayDate=%d, CodeId=%d, AgentId=%d,"
                          " ValutId=%d, Value=%d, Info='%s', Fis=%d",
                          NextVoucherNumber(payment), payment.Kind, payment.SrcDate, payment.PayDate, payment.CodeId,
                          payment.AgentId, payment.ValutId, payment.Value, payment.Info, payment.Fis);
    for (const TPaymentData& line : payment.Lines) {
        if (line.Value != 0) {
            Execute("insert into paymentcontent set PaymentId=%d, Which=%d, InvoiceId=%d, Value=%d", id, line.Which,
                    line.InvoiceId, line.Value);
        }
    }
    return id;
}

} // namespace

Result<TId> InsertPayment(const Payment& payment)
{
    return LockedWrite("state write, valut write, agent write, paymentcode write, cashboxrpt write, payment write,"
                       " paymentcontent write",
                       [&] { return InsertCheckedPayment(payment); });
}

std::optional<Payment> LoadPayment(TId id)
{
    return SelectOne<Payment>(
        "select Kind,SrcDate,PayDate,CodeId,AgentId,ValutId,Value,Info,Fis,Number from payment where Id=%d", id);
}
