#include "finance/wnt/intrastat_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/ue_invoice_amounts.h"
#include "data/finance/ue_invoices.h"

#include <unordered_map>

namespace {

// The six codes of a line, with the kinds 0, 1, 2, 3, 4 and 0.
Sql CodeJoins()
{
    return Sql("join intrastatcode CS on CS.Id=I.Shipping and CS.Kind=0"
               " join intrastatcode CC on CC.Id=I.TCondition and CC.Kind=1"
               " join intrastatcode CT on CT.Id=I.Transaction and CT.Kind=2"
               " join intrastatcode CG on CG.Id=I.Goods and CG.Kind=3"
               " join intrastatcode CR on CR.Id=I.Transport and CR.Kind=4"
               " join intrastatcode CO on CO.Id=I.Origin and CO.Kind=0");
}

} // namespace

LookupList LoadUeInvoiceLookup()
{
    struct Head {
        TId Id = 0;
        qint64 Number = 0;
        TDay RegDate = 0;
        TRate Recount = 0;
    };
    std::unordered_map<TId, std::vector<UeLineFigures>> lines;
    for (const auto& [invoiceId, count, price, percent] : SelectAll<TId, TQuantity, TMoney, TPercent>(
             "select C.UeinvoiceId,C.Count,C.Price,coalesce(W.Percent,0) from ueinvoicecontent C"
             " left join vat W on W.Id=C.VatId"))
        lines[invoiceId].push_back({.Count = count, .Price = price, .Percent = percent});
    const QString base = GetBaseValut().value_or(Valut{}).Code;
    LookupList items;
    for (const Head& head : SelectAll<Head>("select Id,Number,RegDate,Recount from ueinvoice order by Number,Id")) {
        const TMoney gross = UeInvoiceTotals(lines[head.Id], head.Recount).Gross;
        items.push_back(
            {head.Id, FormatUeInvoiceNumber(head.Number, head.RegDate), FormatDecimal2(gross) + ' ' + base});
    }
    return items;
}

UeLineAmounts GetUeInvoiceTotals(TId ueInvoiceId)
{
    const std::optional<UeInvoice> invoice = LoadUeInvoice(ueInvoiceId);
    if (!invoice)
        return {};
    std::vector<UeLineFigures> lines;
    for (const UeInvoiceItem& line : invoice->Lines)
        lines.push_back({.Count = line.ToBe.Count, .Price = line.ToBe.Price, .Percent = line.Percent});
    return UeInvoiceTotals(lines, invoice->Recount);
}

TId GetUeInvoiceCountry(TId ueInvoiceId)
{
    return SelectValue<TId>("select A.CountryId from agent A,ueinvoice D where D.Id=%d and A.Id=D.AgentId",
                            ueInvoiceId);
}

std::vector<ListedIntrastat> LoadIntrastatLines(TId ueInvoiceId)
{
    return SelectAll<ListedIntrastat>(
        "select I.Id,CS.Id,CS.Code,CC.Id,CC.Code,CT.Id,CT.Code,CG.Id,CG.Code,CR.Id,CR.Code,CO.Id,CO.Code,"
        "I.Weight,I.Count,I.Netto,I.Value,coalesce(CG.Info,'') from intrastat I %s where I.UeinvoiceId=%d order by "
        "I.Id",
        CodeJoins(), ueInvoiceId);
}

std::vector<ListedIntrastat> LoadIntrastatDeclaration(TDay from, TDay to)
{
    return SelectAll<ListedIntrastat>(
        "select min(I.Id),CS.Id,CS.Code,CC.Id,CC.Code,CT.Id,CT.Code,CG.Id,CG.Code,CR.Id,CR.Code,CO.Id,CO.Code,"
        "sum(I.Weight),sum(I.Count),sum(I.Netto),sum(I.Value),coalesce(CG.Info,'') from ueinvoice U"
        " join intrastat I on I.UeinvoiceId=U.Id %s where U.GetDate between %d and %d"
        " group by I.Shipping,I.TCondition,I.Transaction,I.Goods,I.Transport,I.Origin"
        " order by coalesce(CG.Info,''),min(I.Id)",
        CodeJoins(), from, to);
}
