#include "finance/vat/vat_register_queries.h"

#include "core/sql/sql.h"
#include "data/sales/invoice_number.h"

#include <QSet>
#include <algorithm>

namespace {

// The net of a line is its price after the discount in hundredths, times the quantity, in hundredths again: as the
// invoice computes it, rounding halves away from zero, so that a full reversal sums to nothing.
constexpr auto LineNet = "100*round(0.001*C.Count*round(0.00001*(1000-C.Discount)*C.Price))";

struct SalesRow {
    TId Id;
    InvoiceNumber Number;
    TDay DocDate;
    TMoney Net;
    TMoney Gross;
    QString NIP;
    QString Name;
    QString Address;
    TId VatId;
    TPercent Percent;
    QString VatCode;
};

Sql DateConditions(TDay from, TDay to)
{
    return Sql("%s%s", from != 0 ? Sql("D.VatDate>=%d and ", from) : Sql(""),
               to != 0 ? Sql("D.VatDate<=%d and ", to) : Sql(""));
}

Sql ScopeCondition(TRegisterScope scope, SqlFormat<> correctionColumn)
{
    switch (scope) {
    case TRegisterScope::InvoicesOnly:
        return Sql("%s=0 and ", Sql(correctionColumn));
    case TRegisterScope::CorrectionsOnly:
        return Sql("%s<>0 and ", Sql(correctionColumn));
    case TRegisterScope::All:
        break;
    }
    return Sql("");
}

} // namespace

std::vector<PrepaidVatTotal> LoadPrepaidVatTotals(TDay from, TDay to)
{
    // Prepaid invoices are few: they are found by the index of the invoice that settles them, not by the period.
    return SelectAll<PrepaidVatTotal>(
        "select K.PrevInvoiceId,C.VatId,V.Percent,V.Code,sum(%s),sum(C.Brutto)"
        " from (select Id,Id AdvanceId from invoice where PrevInvoiceId>0 and InvoiceType=%d and CorectedId=0"
        " union all select Q.Id,Q.CorectedId from invoice Q join invoice P on P.Id=Q.CorectedId"
        " where P.PrevInvoiceId>0 and P.InvoiceType=%1:d and P.CorectedId=0) I"
        " join invoice K on K.Id=I.AdvanceId join invoice D on D.Id=K.PrevInvoiceId"
        " join invoicecontent C on C.InvoiceId=I.Id join vat V on V.Id=C.VatId"
        " where %s1 group by K.PrevInvoiceId,C.VatId order by K.PrevInvoiceId,V.Percent desc,V.Code",
        Sql::Trusted(LineNet), TInvoiceType::FZ, DateConditions(from, to));
}

TRVatList LoadSalesVatRegister(const SalesRegisterFilter& filter)
{
    if (filter.Types.empty())
        return {};
    QStringList types;
    for (const TInvoiceType type : filter.Types)
        types << QString::number(int(type));
    // A correction counts under the symbol of the invoice it corrects, and carries none of its own.
    const Sql symbol = filter.SymbolId >= 0
                           ? Sql("if(D.CorectedId>0,I.InvoiceCodeId,D.InvoiceCodeId)=%d and ", filter.SymbolId)
                           : Sql("");
    TRVatList rows;
    QSet<TId> finals;
    for (const SalesRow& row : SelectAll<SalesRow>(
             "select D.Id,%s,D.DocDate,sum(%s),sum(C.Brutto),A.NIP,A.Name,A.Adress,V.Id,V.Percent,V.Code"
             " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
             " join agent A on A.Id=if(D.CorectedId>0,I.AgentId,D.AgentId) join vat V on V.Id=C.VatId"
             " where D.InvoiceType in (%s) and %s%s%s1"
             " group by D.Id,C.VatId order by D.Id,V.Percent desc,V.Code",
             InvoiceNumberColumns("D"), Sql::Trusted(LineNet), Sql::Trusted(types.join(',')),
             DateConditions(filter.From, filter.To), ScopeCondition(filter.Scope, "D.CorectedId"), symbol)) {
        const bool isFinal =
            !row.Number.IsCorrection && (row.Number.Type == TInvoiceType::FV || row.Number.Type == TInvoiceType::FW);
        if (isFinal)
            finals.insert(row.Id);
        rows.push_back({.Id = row.Id,
                        .Type = row.Number.Type,
                        .IsCorrection = row.Number.IsCorrection,
                        .Number = FormatInvoiceNumber(row.Number),
                        .NIP = row.NIP,
                        .Name = row.Name,
                        .Address = row.Address,
                        .RegDate = row.Number.RegDate,
                        .OtherDate = row.Number.IsCorrection ? 0 : row.DocDate,
                        .VatId = row.VatId,
                        .Percent = row.Percent,
                        .VatCode = row.VatCode,
                        .Net = row.Net,
                        .Vat = row.Gross - row.Net,
                        .Gross = row.Gross});
    }
    if (finals.empty())
        return rows;
    std::vector<PrepaidVatTotal> prepaid = LoadPrepaidVatTotals(filter.From, filter.To);
    std::erase_if(prepaid, [&](const PrepaidVatTotal& total) { return !finals.contains(total.InvoiceId); });
    DeductPrepaid(rows, prepaid);
    return rows;
}

TRVatList LoadPurchaseVatRegister(const PurchaseRegisterFilter& filter)
{
    const DeductionBoxes& boxes = filter.Boxes;
    // Each box left unticked drops its lines; the tests hold for corrections, whose amounts are negative, too.
    QStringList dropped;
    if (!boxes.Full)
        dropped << "(C.PayVat<>C.BackVat or C.PayVat=0)";
    if (!boxes.None)
        dropped << "(C.PayVat=0 or C.BackVat<>0)";
    if (!boxes.Partial)
        dropped << "(C.PayVat=C.BackVat or C.PayVat=0 or C.BackVat=0)";
    if (!boxes.ZeroRated)
        dropped << "V.Percent>0";
    dropped << "1";
    const Sql symbol = filter.SymbolId >= 0 ? Sql("C.CodeId=%d and ", filter.SymbolId) : Sql("");
    TRVatList rows;
    for (auto [id, code, regDate, vatDate, net, payVat, backVat, nip, name, vatId, percent, vatCode] :
         SelectAll<TId, QString, TDay, TDay, TMoney, TMoney, TMoney, QString, QString, TId, TPercent, QString>(
             "select D.Id,D.Code,D.RegDate,D.VatDate,sum(C.Netto),sum(C.PayVat),sum(C.BackVat),A.NIP,A.Name,"
             "V.Id,V.Percent,V.Code"
             " from exinvoice D join exinvoicecontent C on C.ExInvoiceId=D.Id join agent A on A.Id=D.AgentId"
             " join vat V on V.Id=C.VatId"
             " where %s%s%sC.R=%d and %s"
             " group by D.Id,C.VatId order by D.RegDate,D.Id,V.Percent desc,V.Code",
             DateConditions(filter.From, filter.To), ScopeCondition(filter.Scope, "D.Cor"), symbol,
             filter.FixedAssets ? 1 : 0, Sql::Trusted(dropped.join(" and ")))) {
        rows.push_back({.Id = id,
                        .Number = code,
                        .NIP = nip,
                        .Name = name,
                        .RegDate = regDate,
                        .OtherDate = vatDate,
                        .VatId = vatId,
                        .Percent = percent,
                        .VatCode = vatCode,
                        .Net = net,
                        .Vat = payVat,
                        .Deductible = backVat,
                        .Gross = net + payVat});
    }
    return rows;
}

LookupList LoadPurchaseRegisterLookup()
{
    return SelectAll<LookupItem>("select Id,Code,Info from exinvoicecode order by Code");
}

QString GetPurchaseRegisterCaption(TId id)
{
    const auto symbol = SelectOne<QString, QString>("select Code,Info from exinvoicecode where Id=%d", id);
    if (!symbol)
        return {};
    const auto& [code, info] = *symbol;
    return info.isEmpty() ? code : code + " (" + info + ")";
}
