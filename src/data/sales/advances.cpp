#include "data/sales/advances.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/currencies.h"
#include "data/sales/invoice_number.h"

namespace {

struct AdvanceRow {
    TId Id;
    InvoiceNumber Number;
    TRate Rate;
    TId VatId;
    QString VatCode;
    TPercent VatPercent;
    TQuantity Count;
    TMoney Price;
    TMoney Gross;
};

void AddRow(Advance& advance, const AdvanceRow& row)
{
    if (advance.VatTotals.empty() || advance.VatTotals.back().Id != row.VatId)
        advance.VatTotals.push_back({.Id = row.VatId, .Code = row.VatCode, .Percent = row.VatPercent});
    const TMoney net = MulDiv(row.Count, row.Price, QuantityScale * Hundredth) * Hundredth;
    TVatData& total = advance.VatTotals.back();
    total.Net += net;
    total.Vat += row.Gross - net;
    total.Gross += row.Gross;
    advance.Net += net;
    advance.Gross += row.Gross;
}

// The condition may name the advance K and its currency W.
Advances Load(const Sql& condition)
{
    const auto ids = SelectAll<TId>("select K.Id from invoice K left join invoicevalut W on W.InvoiceId=K.Id"
                                    " where K.InvoiceType in (%d,%d) and K.CorectedId=0 and %s",
                                    TInvoiceType::FZ, TInvoiceType::FP, condition);
    Advances advances;
    for (const AdvanceRow& row :
         SelectAll<AdvanceRow>("select K.Id,%s,ifnull(W.Reprice,%d),C.VatId,V.Code,V.Percent,C.Count,C.Price,C.Brutto"
                               " from (select Id,Id AdvanceId from invoice where Id in (%s)"
                               " union all select Id,CorectedId from invoice where CorectedId in (%2:s)) I"
                               " join invoice K on K.Id=I.AdvanceId join invoicecontent C on C.InvoiceId=I.Id"
                               " left join invoicevalut W on W.InvoiceId=K.Id left join vat V on V.Id=C.VatId"
                               " order by K.RegDate,K.Id,V.Percent desc,V.Code,C.VatId",
                               InvoiceNumberColumns("K"), RateScale, ids)) {
        if (advances.empty() || advances.back().Id != row.Id)
            advances.push_back(
                {row.Id, row.Number.Type, FormatInvoiceNumber(row.Number), row.Number.RegDate, row.Rate});
        AddRow(advances.back(), row);
    }
    return advances;
}

} // namespace

Advances LoadAttachableInvoices(TId agentId, const QString& valutCode)
{
    const QString baseCode = GetBaseValut().value_or(Valut{}).Code;
    return Load(Sql("K.AgentId=%d and K.PrevInvoiceId=0 and ifnull(W.Valut,'%s')='%s'", agentId, baseCode, valutCode));
}

Advances LoadAttachedInvoices(TId invoiceId)
{
    return invoiceId > 0 ? Load(Sql("K.PrevInvoiceId=%d", invoiceId)) : Advances();
}

Advances LoadAdvances(const TDatabaseIdArray& ids)
{
    return Load(Sql("K.Id in (%s)", ids));
}

AdvanceSums SumAttachedInvoices(const Advances& advances)
{
    AdvanceSums sums;
    for (const Advance& advance : advances) {
        if (advance.Type == TInvoiceType::FP) {
            sums.ProformaGross += advance.Gross;
        } else {
            sums.PrepaidNet += advance.Net;
            sums.PrepaidGross += advance.Gross;
        }
    }
    return sums;
}
