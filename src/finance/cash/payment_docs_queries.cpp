#include "finance/cash/payment_docs_queries.h"

#include "core/definitions/rights.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/finance/cash_flows.h"

#include <unordered_map>

namespace {

struct SettledLine {
    TId PaymentId = 0;
    TSettledInvoice Which{};
    TMoney Value = 0;
};

} // namespace

std::vector<ListedPayment> LoadPaymentDocs(const PaymentDocsFilter& filter, TMoney opening)
{
    Sql source;
    if (filter.SourceId != 0)
        source = Sql("D.CodeId=%d and ", filter.SourceId);
    else if (filter.UserId != AdministratorId)
        source = Sql("D.CodeId in (select AreaId from userarea where UserId=%d and Kind=%d) and ", filter.UserId,
                     TAreaKind::PaymentSource);
    const Sql range("%s%d<=D.SrcDate and D.SrcDate<=%d", source, filter.From, filter.To);
    // The payments are read by the index of their source and dates, and their settled invoices apart: summed in the
    // same query, they take half as long again.
    std::vector<ListedPayment> rows = SelectAll<ListedPayment>(
        "select D.Id,A.Id,V.Id,Z.Id,A.Code,V.Code,Z.Code,D.Info,D.SrcDate,D.PayDate,D.Kind,D.Value,0,0,D.Number,"
        "Z.CashBox from payment D straight_join valut V on V.Id=D.ValutId straight_join agent A on A.Id=D.AgentId"
        " straight_join paymentcode Z on Z.Id=D.CodeId where %s order by D.SrcDate,D.Id",
        range);
    std::unordered_map<TId, ListedPayment*> byId;
    byId.reserve(rows.size());
    for (ListedPayment& row : rows)
        byId.emplace(row.Id, &row);
    for (const SettledLine& line :
         SelectAll<SettledLine>("select C.PaymentId,C.Which,C.Value from payment D"
                                " straight_join paymentcontent C on C.PaymentId=D.Id where %s",
                                range)) {
        const auto found = byId.find(line.PaymentId);
        if (found == byId.end())
            continue;
        (line.Which == TSettledInvoice::Sales ? found->second->SettledSales : found->second->SettledPurchases) +=
            line.Value;
    }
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
