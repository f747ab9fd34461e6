#include "finance/cash/payment_docs_queries.h"

#include "core/definitions/rights.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/finance/cash_flows.h"

std::vector<ListedPayment> LoadPaymentDocs(const PaymentDocsFilter& filter, TMoney opening)
{
    Sql source;
    if (filter.SourceId != 0)
        source = Sql("D.CodeId=%d and ", filter.SourceId);
    else if (filter.UserId != AdministratorId)
        source = Sql("U.UserId is not null and ");
    std::vector<ListedPayment> rows = SelectAll<ListedPayment>(
        "select D.Id,A.Id,V.Id,Z.Id,A.Code,V.Code,Z.Code,D.Info,D.SrcDate,D.PayDate,D.Kind,D.Value,"
        "coalesce(sum(if(P.Which=%d,P.Value,0)),0),coalesce(sum(if(P.Which=%d,P.Value,0)),0),D.Number,Z.CashBox"
        " from payment D join valut V on V.Id=D.ValutId join agent A on A.Id=D.AgentId"
        " join paymentcode Z on Z.Id=D.CodeId"
        " left join userarea U on U.AreaId=D.CodeId and U.UserId=%d and U.Kind=%d"
        " left join paymentcontent P on P.PaymentId=D.Id"
        " where %s%d<=D.SrcDate and D.SrcDate<=%d group by D.Id order by D.SrcDate,D.Id",
        TSettledInvoice::Sales, TSettledInvoice::Purchase, filter.UserId, TAreaKind::PaymentSource, source, filter.From,
        filter.To);
    CashTotals totals{.Balance = opening};
    for (ListedPayment& row : rows) {
        row.Unsettled = UnsettledPart({.Kind = row.Kind,
                                       .Value = row.Value,
                                       .SettledSales = row.SettledSales,
                                       .SettledPurchases = row.SettledPurchases});
        totals.Add(row.Kind, row.Value);
        row.Balance = totals.Balance;
    }
    return rows;
}
