#include "analysis/finance/settlement_queries.h"

#include "analysis/finance/settlement_rules.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"

namespace {

constexpr size_t FewInvoices = 2000;

struct InvoiceRow {
    TId Id = 0;
    TId AgentId = 0;
    TDay RegDate = 0;
    TDay PayDate = 0;
    TDay IncDate = 0;
    QString AgentCode;
    QString NIP;
    QString Account;
    QString PurchaseCode;
    InvoiceNumber Sales;
};

Sql Conditions(const SettlementFilter& filter)
{
    return Sql::Join({filter.From > 0 ? Sql(" and D.RegDate>=%d", filter.From) : Sql(),
                      filter.To > 0 ? Sql(" and D.RegDate<=%d", filter.To) : Sql(),
                      filter.PayDate > 0 ? Sql(" and D.PayDate<=%d", filter.PayDate) : Sql(),
                      filter.AgentId > 0 ? Sql(" and A.Id=%d", filter.AgentId) : Sql()},
                     "");
}

// The tables and conditions of the register's invoices, after the columns of a select.
Sql InvoicesOf(const SettlementFilter& filter)
{
    if (filter.Which == TSettledInvoice::Purchase)
        return Sql(" from exinvoice D join agent A on A.Id=D.AgentId where D.ValutId=%d%s", filter.ValutId,
                   Conditions(filter));
    // A correction is the corrected invoice's contractor's, and is in the corrected invoice's currency.
    const Sql sales(" from invoice D join invoice DA on DA.Id=if(D.CorectedId>0,D.CorectedId,D.Id)"
                    " join agent A on A.Id=DA.AgentId");
    if (filter.ValutId == GetBaseValutId())
        return Sql("%s where D.InvoiceType in (%d,%d,%d)%s", sales, TInvoiceType::FZ, TInvoiceType::FV,
                   TInvoiceType::FW, Conditions(filter));
    return Sql("%s join invoicevalut R on R.InvoiceId=DA.Id join valut V on V.Code=R.Valut"
               " where D.InvoiceType=%d and V.Id=%d%s",
               sales, TInvoiceType::FE, filter.ValutId, Conditions(filter));
}

std::vector<InvoiceRow> LoadInvoices(const SettlementFilter& filter)
{
    if (filter.Which == TSettledInvoice::Purchase)
        return SelectAll<InvoiceRow>("select D.Id,A.Id,D.RegDate,D.PayDate,D.IncDate,A.Code,A.NIP,A.Account,D.Code%s"
                                     " order by D.Id",
                                     InvoicesOf(filter));
    return SelectAll<InvoiceRow>("select D.Id,A.Id,D.RegDate,D.PayDate,0,A.Code,A.NIP,A.Account,'',%s%s order by D.Id",
                                 InvoiceNumberColumns("D"), InvoicesOf(filter));
}

} // namespace

std::vector<TPaymentsRecord> LoadSettlements(const SettlementFilter& filter)
{
    if (filter.ValutId <= 0)
        return {};
    const std::vector<InvoiceRow> invoices = LoadInvoices(filter);
    if (invoices.empty())
        return {};
    // A few invoices are quickest found by their ids, many by the range of ids that holds them.
    TDatabaseIdArray ids;
    for (const InvoiceRow& invoice : invoices)
        ids.push_back(invoice.Id);
    const std::map<TId, InvoicePaymentState> states =
        ids.size() <= FewInvoices ? GetInvoicePaymentStates(filter.Which, ids)
                                  : GetInvoicePaymentStatesBetween(filter.Which, ids.front(), ids.back());
    std::vector<TPaymentsRecord> rows;
    for (const InvoiceRow& invoice : invoices) {
        const auto state = states.find(invoice.Id);
        const InvoicePaymentState found = state == states.end() ? InvoicePaymentState{} : state->second;
        if (!IsShownSettlement(found.Due(), filter.Unsettled, filter.Settled))
            continue;
        const bool purchase = filter.Which == TSettledInvoice::Purchase;
        rows.push_back({.Id = invoice.Id,
                        .AgentId = invoice.AgentId,
                        .ValutId = filter.ValutId,
                        .RegDate = invoice.RegDate,
                        .PayDate = invoice.PayDate,
                        .IncDate = invoice.IncDate,
                        .Which = filter.Which,
                        .Value = found.Value,
                        .Remainder = found.Due(),
                        .AgentCode = ShownAgentCode(invoice.AgentCode),
                        .NIP = invoice.NIP,
                        .Number = purchase ? invoice.PurchaseCode : FormatInvoiceNumber(invoice.Sales),
                        .Account = invoice.Account,
                        .Sales = invoice.Sales});
    }
    return rows;
}
