#include "finance/wnt/wnt_queries.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/finance/ue_invoice_amounts.h"
#include "data/finance/ue_invoices.h"

#include <unordered_map>

QString ListedUeInvoice::NumberText() const
{
    return FormatUeInvoiceNumber(Number, RegDate);
}

std::vector<ListedUeInvoice> LoadUeInvoicesOfYear(int year)
{
    const TDay from = FirstDayOfYear(year);
    const TDay to = LastDayOfYear(year);
    std::vector<ListedUeInvoice> rows = SelectAll<ListedUeInvoice>(
        "select D.Id,D.Number,A.Code,D.Code,D.RegDate,D.GetDate,D.PayDate,V.Code from ueinvoice D"
        " join agent A on A.Id=D.AgentId join valut V on V.Id=D.ValutId where D.RegDate between %d and %d"
        " order by D.Number,D.Id",
        from, to);
    // The lines are valued as the invoice is, line by line, so all are read in one query.
    std::unordered_map<TId, std::vector<UeLineFigures>> lines;
    std::unordered_map<TId, TRate> rates;
    for (const auto& [invoiceId, rate, count, price, percent] : SelectAll<TId, TRate, TQuantity, TMoney, TPercent>(
             "select D.Id,D.Recount,C.Count,C.Price,coalesce(W.Percent,0) from ueinvoice D"
             " join ueinvoicecontent C on C.UeinvoiceId=D.Id left join vat W on W.Id=C.VatId"
             " where D.RegDate between %d and %d",
             from, to)) {
        lines[invoiceId].push_back({.Count = count, .Price = price, .Percent = percent});
        rates[invoiceId] = rate;
    }
    for (ListedUeInvoice& row : rows)
        row.Gross = UeInvoiceTotals(lines[row.Id], rates[row.Id]).Gross;
    return rows;
}

QString GetUeInvoiceInfo(TId id)
{
    return SelectValue<QString>("select Info from ueinvoice where Id=%d", id);
}
