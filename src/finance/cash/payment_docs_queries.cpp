#include "finance/cash/payment_docs_queries.h"

#include "core/definitions/rights.h"
#include "core/session.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"
#include "data/finance/cash_flows.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct PaymentRow {
    TId Id = 0;
    TId AgentId = 0;
    TId ValutId = 0;
    TId CodeId = 0;
    QString Info;
    TDay SrcDate = 0;
    TDay PayDate = 0;
    TPaymentKind Kind{};
    TMoney Value = 0;
    qint64 Number = 0;
};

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
    // The payments are read alone and put in order here, and their sources, currencies and contractors, which are
    // few, are looked up here too: joined or ordered, they made the server sort the whole period through a temporary
    // table.
    std::vector<PaymentRow> payments = SelectAllBinary<PaymentRow>(
        "select D.Id,D.AgentId,D.ValutId,D.CodeId,D.Info,D.SrcDate,D.PayDate,D.Kind,D.Value,D.Number from payment D"
        " where %s",
        range);
    std::ranges::sort(payments, {}, [](const PaymentRow& payment) { return std::pair(payment.SrcDate, payment.Id); });
    std::unordered_map<TId, QString> valuts;
    for (const auto& [id, code] : SelectAll<TId, QString>("select Id,Code from valut"))
        valuts.emplace(id, code);
    std::unordered_map<TId, std::pair<QString, TPaymentSourceKind>> sources;
    for (const auto& [id, code, kind] :
         SelectAll<TId, QString, TPaymentSourceKind>("select Id,Code,CashBox from paymentcode"))
        sources.emplace(id, std::pair(code, kind));
    TDatabaseIdArray agentIds;
    for (const PaymentRow& payment : payments)
        agentIds.push_back(payment.AgentId);
    std::ranges::sort(agentIds);
    agentIds.erase(std::ranges::unique(agentIds).begin(), agentIds.end());
    std::unordered_map<TId, QString> agents;
    for (const auto& [id, code] : SelectAll<TId, QString>("select Id,Code from agent where Id in (%s)", agentIds))
        agents.emplace(id, code);
    std::vector<ListedPayment> rows;
    rows.reserve(payments.size());
    for (PaymentRow& payment : payments) {
        const auto agent = agents.find(payment.AgentId);
        const auto valut = valuts.find(payment.ValutId);
        const auto code = sources.find(payment.CodeId);
        // As a join would, a payment whose contractor, currency or source is gone is left out.
        if (agent == agents.end() || valut == valuts.end() || code == sources.end())
            continue;
        rows.push_back({.Id = payment.Id,
                        .AgentId = payment.AgentId,
                        .ValutId = payment.ValutId,
                        .CodeId = payment.CodeId,
                        .AgentCode = agent->second,
                        .ValutCode = valut->second,
                        .SourceCode = code->second.first,
                        .Info = std::move(payment.Info),
                        .SrcDate = payment.SrcDate,
                        .PayDate = payment.PayDate,
                        .Kind = payment.Kind,
                        .Value = payment.Value,
                        .Number = payment.Number,
                        .SourceKind = code->second.second});
    }
    if (rows.empty())
        return rows;
    // Their settled invoices apart, by the payments' ids: summed in the same query, or joined to the payments of the
    // period, they take several times as long.
    std::unordered_map<TId, ListedPayment*> byId;
    byId.reserve(rows.size());
    TDatabaseIdArray ids;
    ids.reserve(rows.size());
    for (ListedPayment& row : rows) {
        byId.emplace(row.Id, &row);
        ids.push_back(row.Id);
    }
    std::ranges::sort(ids);
    for (const SettledLine& line : SelectAllBinary<SettledLine>(
             "select C.PaymentId,C.Which,C.Value from paymentcontent C where %s", AmongIds("C.PaymentId", ids))) {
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
