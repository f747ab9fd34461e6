#include "analysis/finance/settlement_queries.h"

#include "analysis/finance/settlement_rules.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr size_t FewInvoices = 2000;

// The register of every contractor is read in so many parts, on so many connections at once.
constexpr int RegisterParts = 8;
constexpr int RegisterReaders = 4;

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

Sql Conditions(const SettlementFilter& filter, TId firstId, TId lastId)
{
    return Sql::Join({Sql(" and D.Id between %d and %d", firstId, lastId),
                      filter.From > 0 ? Sql(" and D.RegDate>=%d", filter.From) : Sql(),
                      filter.To > 0 ? Sql(" and D.RegDate<=%d", filter.To) : Sql(),
                      filter.PayDate > 0 ? Sql(" and D.PayDate<=%d", filter.PayDate) : Sql(),
                      filter.AgentId > 0 ? Sql(" and A.Id=%d", filter.AgentId) : Sql()},
                     "");
}

// The tables and conditions of the register's invoices whose ids lie between the first and the last, after the columns
// of a select; `baseValut` tells whether the filter's currency is the base one.
Sql InvoicesOf(const SettlementFilter& filter, bool baseValut, TId firstId, TId lastId)
{
    const Sql conditions = Conditions(filter, firstId, lastId);
    if (filter.Which == TSettledInvoice::Purchase)
        return Sql(" from exinvoice D join agent A on A.Id=D.AgentId where D.ValutId=%d%s", filter.ValutId, conditions);
    // A correction is the corrected invoice's contractor's, and is in the corrected invoice's currency.
    const Sql sales(" from invoice D join invoice DA on DA.Id=if(D.CorectedId>0,D.CorectedId,D.Id)"
                    " join agent A on A.Id=DA.AgentId");
    if (baseValut)
        return Sql("%s where D.InvoiceType in (%d,%d,%d)%s", sales, TInvoiceType::FZ, TInvoiceType::FV,
                   TInvoiceType::FW, conditions);
    return Sql("%s join invoicevalut R on R.InvoiceId=DA.Id join valut V on V.Code=R.Valut"
               " where D.InvoiceType=%d and V.Id=%d%s",
               sales, TInvoiceType::FE, filter.ValutId, conditions);
}

std::vector<InvoiceRow> LoadInvoices(const SettlementFilter& filter, bool baseValut, TId firstId, TId lastId)
{
    if (filter.Which == TSettledInvoice::Purchase)
        return SelectAll<InvoiceRow>("select D.Id,A.Id,D.RegDate,D.PayDate,D.IncDate,A.Code,A.NIP,A.Account,D.Code%s"
                                     " order by D.Id",
                                     InvoicesOf(filter, baseValut, firstId, lastId));
    return SelectAll<InvoiceRow>("select D.Id,A.Id,D.RegDate,D.PayDate,0,A.Code,A.NIP,A.Account,'',%s%s order by D.Id",
                                 InvoiceNumberColumns("D"), InvoicesOf(filter, baseValut, firstId, lastId));
}

// The register's invoices whose ids lie between the first and the last, and their states.
struct RegisterPart {
    std::vector<InvoiceRow> Invoices;
    std::map<TId, InvoicePaymentState> States;
};

RegisterPart LoadRegisterPart(const SettlementFilter& filter, bool baseValut, TId firstId, TId lastId)
{
    RegisterPart part{LoadInvoices(filter, baseValut, firstId, lastId), {}};
    if (part.Invoices.empty())
        return part;
    // A few invoices are quickest found by their ids, many by the range of ids that holds them.
    TDatabaseIdArray ids;
    for (const InvoiceRow& invoice : part.Invoices)
        ids.push_back(invoice.Id);
    part.States = ids.size() <= FewInvoices ? GetInvoicePaymentStates(filter.Which, ids)
                                            : GetInvoicePaymentStatesBetween(filter.Which, ids.front(), ids.back());
    return part;
}

} // namespace

std::vector<TPaymentsRecord> LoadSettlements(const SettlementFilter& filter)
{
    const OneMoment moment;
    if (filter.ValutId <= 0)
        return {};
    const bool purchase = filter.Which == TSettledInvoice::Purchase;
    const bool baseValut = filter.ValutId == GetBaseValutId();
    // The register is read in parts of the stretch of its invoices' ids at once, each part's invoices with their
    // states; the parts follow one another in the order of the ids.
    const auto [first, last] =
        (purchase ? SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from exinvoice")
                  : SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from invoice"))
            .value();
    const int parts = filter.AgentId > 0 ? 1 : RegisterParts;
    std::vector<TPaymentsRecord> rows;
    for (const RegisterPart& part : ReadStretchInParts(first, last, parts, RegisterReaders, [&](TId from, TId to) {
             return LoadRegisterPart(filter, baseValut, from, to);
         })) {
        for (const InvoiceRow& invoice : part.Invoices) {
            const auto state = part.States.find(invoice.Id);
            const InvoicePaymentState found = state == part.States.end() ? InvoicePaymentState{} : state->second;
            if (!IsShownSettlement(found.Due(), filter.Unsettled, filter.Settled))
                continue;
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
    }
    return rows;
}
