#include "data/exports/sectioned_export_data.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/currencies.h"

#include <QHash>

namespace {

struct KeyedLine {
    TId InvoiceId = 0;
    SectionedLine Line;
};

// The invoices of the period, as a condition on the alias.
Sql InPeriod(SqlFormat<> alias, TDay from, TDay to)
{
    return Sql("%0:s.InvoiceType<>%1:d and %0:s.RegDate>=%2:d and %0:s.RegDate<=%3:d", Sql(alias), TInvoiceType::FP,
               from, to);
}

void Attach(std::vector<SectionedInvoice>& invoices, const std::vector<KeyedLine>& lines,
            std::vector<SectionedLine> SectionedInvoice::*target)
{
    QHash<TId, SectionedInvoice*> byId;
    byId.reserve(invoices.size());
    for (SectionedInvoice& invoice : invoices)
        byId.insert(invoice.Id, &invoice);
    for (const KeyedLine& line : lines) {
        if (SectionedInvoice* invoice = byId.value(line.InvoiceId))
            (invoice->*target).push_back(line.Line);
    }
}

} // namespace

SectionedExport LoadSectionedExport(TDay from, TDay to, const QString& user)
{
    SectionedExport data;
    data.From = from;
    data.To = to;
    data.Today = Today();
    data.User = user;
    data.Firm = {.HeaderName = GetStampText(),
                 .SellerName = GetIdentityName(),
                 .CityLine = GetStaticValue(TStaticKey::City),
                 .Street = GetStaticValue(TStaticKey::Street),
                 .Nip = GetIdentityInfo(),
                 .IssuePlace = GetStaticValue(TStaticKey::InvoicePlace)};
    data.BaseCurrency = GetBaseValutCodeName().value_or(CodeName{}).Code;
    data.Rates = SelectAll<SectionedVatRate>("select Id,Code,Percent from vat order by Id");
    // X is the invoice itself, or for a correction the invoice it corrects: buyer and currency are always its.
    data.Invoices = SelectAll<SectionedInvoice>(
        "select I.Id,I.InvoiceType,I.CorectedId<>0,I.Number,I.Code,I.RegDate,I.DocDate,I.PayDate,"
        "X.InvoiceType,X.Number,X.Code,X.RegDate,ifnull(L.Valut,''),ifnull(L.Reprice,%d),"
        "ifnull(G.Id,0),ifnull(G.Code,''),ifnull(G.Name,''),ifnull(G.Adress,''),ifnull(G.NIP,''),"
        "ifnull(G.CountryId,0)<>0,ifnull(G.L,1)=1"
        " from invoice I join invoice X on X.Id=if(I.CorectedId=0,I.Id,I.CorectedId)"
        " left join agent G on G.Id=X.AgentId left join invoicevalut L on L.InvoiceId=X.Id"
        " where %s order by I.Id",
        RateScale, InPeriod("I", from, to));
    if (data.Invoices.empty())
        return data;
    Attach(
        data.Invoices,
        SelectAll<KeyedLine>("select I.Id,T.VatId,T.Count,T.Price,T.Discount,ifnull(A.WordType,0)"
                             " from invoice I join invoicecontent T on T.InvoiceId=I.Id"
                             " left join vocabulary4 D on D.Id=T.VocabularyId left join vocabulary3 C on C.Id=D.Parent"
                             " left join vocabulary2 B on B.Id=C.Parent left join vocabulary1 A on A.Id=B.Parent"
                             " where %s order by I.Id,T.Id",
                             InPeriod("I", from, to)),
        &SectionedInvoice::Lines);
    // Only prepayment invoices are settled by a final one, each with its corrections.
    Attach(data.Invoices,
           SelectAll<KeyedLine>(
               "select P.SettledBy,T.VatId,T.Count,T.Price,T.Discount"
               " from (select Id,PrevInvoiceId SettledBy from invoice where PrevInvoiceId>0 and InvoiceType=%d"
               " and CorectedId=0"
               " union all select Q.Id,A.PrevInvoiceId from invoice Q join invoice A on A.Id=Q.CorectedId"
               " where A.PrevInvoiceId>0 and A.InvoiceType=%0:d and A.CorectedId=0) P"
               " join invoice F on F.Id=P.SettledBy join invoicecontent T on T.InvoiceId=P.Id"
               " where %s order by P.SettledBy,T.Id",
               TInvoiceType::FZ, InPeriod("F", from, to)),
           &SectionedInvoice::Settled);
    return data;
}
