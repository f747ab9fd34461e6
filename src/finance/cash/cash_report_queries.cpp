#include "finance/cash/cash_report_queries.h"

#include "core/dates.h"
#include "core/sql/sql.h"

std::vector<ListedCashReport> LoadCashReports(TId sourceId, int year)
{
    const Sql source = sourceId != 0 ? Sql("R.CodeId=%d and ", sourceId) : Sql();
    // A report belongs to the year in which it begins.
    return SelectAll<ListedCashReport>(
        "select R.Id,R.CodeId,R.Number,R.BegDate,R.EndDate,C.Code,coalesce(V.Code,''),"
        "coalesce(sum(if(T.Kind=%d,T.Value,0)),0),coalesce(sum(if(T.Kind=%d,T.Value,0)),0)"
        " from cashboxrpt R join paymentcode C on C.Id=R.CodeId left join valut V on V.Id=C.ValutId"
        " left join payment T on T.CashBoxRptId=R.Id"
        " where %s%d<=R.BegDate and R.BegDate<%d group by R.Id order by R.Id",
        TPaymentKind::CashIn, TPaymentKind::CashOut, source, FirstDayOfYear(year), FirstDayOfYear(year + 1));
}

std::vector<CashReportLine> LoadCashReportLines(TId reportId)
{
    return SelectAll<CashReportLine>("select P.Number,P.PayDate,P.Kind,P.Info,P.Value,G.Name,G.Code"
                                     " from payment P join agent G on G.Id=P.AgentId where P.CashBoxRptId=%d"
                                     " order by P.SrcDate,P.Id",
                                     reportId);
}
