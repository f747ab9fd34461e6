#include "data/finance/cash_reports.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/finance/cash_flows.h"
#include "data/finance/payments.h"

namespace {

struct UnreportedPayments {
    TDay FirstDate = 0;
    TMoney Sum = 0;
    qint64 Count = 0;
};

UnreportedPayments GetUnreportedPayments(TId sourceId, TDay toDate)
{
    return SelectOne<UnreportedPayments>("select coalesce(min(SrcDate),0),coalesce(sum(if(Kind=%d,Value,-Value)),0),"
                                         "count(Id) from payment where CashBoxRptId=0 and CodeId=%d and SrcDate<=%d",
                                         TPaymentKind::CashIn, sourceId, toDate)
        .value_or(UnreportedPayments{});
}

// The begin date of the source's next report, from its own last report; 0 when there is nothing to report.
TDay NextReportBegin(TId sourceId, const UnreportedPayments& payments)
{
    if (payments.Count == 0)
        return 0;
    const TDay lastEnd = SelectValue("select coalesce(max(EndDate),0) from cashboxrpt where CodeId=%d", sourceId);
    return CashReportBegin(payments.FirstDate, lastEnd);
}

// Inside the report's lock: what the dialog proposed still holds. Reads no currency, which is not locked.
bool CanRegisterCashReport(TId sourceId, TDay toDate, TDay fromDate)
{
    const TDay begin = NextReportBegin(sourceId, GetUnreportedPayments(sourceId, toDate));
    if (begin == 0 || begin != fromDate)
        return false;
    return !Exists("select Id from payment where CodeId=%d and SrcDate>=%d and SrcDate<=%d and CashBoxRptId<>0",
                   sourceId, fromDate, toDate);
}

} // namespace

CashReportProposal GetCashReportProposal(TId sourceId, TDay toDate)
{
    CashReportProposal proposal;
    if (const auto valut = SelectOne<QString, QString>(
            "select V.Code,V.Name from valut V join paymentcode C on V.Id=C.ValutId where C.Id=%d", sourceId)) {
        proposal.ValutCode = std::get<0>(*valut);
        proposal.ValutName = std::get<1>(*valut);
    }
    const UnreportedPayments payments = GetUnreportedPayments(sourceId, toDate);
    proposal.FromDate = NextReportBegin(sourceId, payments);
    if (proposal.FromDate != 0) {
        proposal.Count = payments.Count;
        proposal.Sum = payments.Sum;
    }
    return proposal;
}

Result<TId> RegisterCashReport(TId sourceId, TDay toDate, TDay fromDate)
{
    if (const Result<> checked = CheckRecordDay(toDate, "Do dnia"); !checked)
        return Refuse(checked.error());
    return LockedWrite("state write, cashboxrpt write, payment write", [&]() -> Result<TId> {
        // Payments may still be made today, so a report ends before the working day.
        if (toDate >= GetSystemDate())
            return Refuse("Raport kasowy może obejmować tylko dni przed datą systemu");
        if (!CanRegisterCashReport(sourceId, toDate, fromDate))
            return Refuse("Raport o talim zakresie już został zarejestrowany");
        const qint64 number = NextSeriesNumber({StateGroups::CashReportNumbers, sourceId});
        const TId id = Insert("insert into cashboxrpt set CodeId=%d, Number=%d, BegDate=%d, EndDate=%d", sourceId,
                              number, fromDate, toDate);
        Execute("update payment set CashBoxRptId=%d where CodeId=%d and %d<=SrcDate and SrcDate<=%d and CashBoxRptId=0",
                id, sourceId, fromDate, toDate);
        return id;
    });
}

Result<> DeleteCashReport(TId id)
{
    return LockedWrite("state write, cashboxrpt write, payment write", [&]() -> Result<> {
        const auto report = SelectOne<TId, qint64>("select CodeId,Number from cashboxrpt where Id=%d", id);
        if (!report)
            return Refuse("Raport nie istnieje w systemie");
        const auto [sourceId, number] = *report;
        if (Exists("select Id from cashboxrpt where CodeId=%d and Id>%d", sourceId, id))
            return Refuse("Raport nie jest ostatnim raportem");
        // After the counter's yearly restart the number stays given.
        const StateKey counter{StateGroups::CashReportNumbers, sourceId};
        if (GetStateValue(counter).value_or(1) == number + 1)
            SetStateValue(counter, number);
        Execute("delete from cashboxrpt where Id=%d", id);
        Execute("update payment set CashBoxRptId=0 where CashBoxRptId=%d", id);
        return {};
    });
}

std::optional<CashReport> GetCashReport(TId id)
{
    return SelectOne<CashReport>("select R.Id,R.CodeId,R.Number,R.BegDate,R.EndDate,C.Code,coalesce(V.Code,'')"
                                 " from cashboxrpt R join paymentcode C on C.Id=R.CodeId"
                                 " left join valut V on V.Id=C.ValutId where R.Id=%d",
                                 id);
}
