#include "finance/vat/vat_register_queries.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"
#include "data/dictionaries/vat_rates.h"
#include "data/sales/invoice_number.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

struct SalesHead {
    TId Id;
    InvoiceNumber Number;
    TDay DocDate;
    TId AgentId; // for a correction the buyer of the corrected invoice
};

struct Buyer {
    TId Id;
    QString NIP;
    QString Name;
    QString Address;
};

// A line of an invoice, or of a prepaid invoice under the invoice that settles it.
struct SalesLine {
    TId InvoiceId;
    TId VatId;
    TQuantity Count;
    TMoney Price;
    TPercent Discount;
    TMoney Gross;
};

struct PurchaseHead {
    TId Id;
    QString Code;
    TDay RegDate;
    TDay VatDate;
    TId AgentId;
};

struct Supplier {
    TId Id;
    QString NIP;
    QString Name;
};

struct PurchaseLine {
    TId InvoiceId;
    TId VatId;
    TMoney Net;
    TMoney PayVat;
    TMoney BackVat;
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

// Sums the lines of each invoice by rate, the highest rate first. The lines come grouped by invoice.
std::vector<PrepaidVatTotal> SumByRate(const std::vector<SalesLine>& lines)
{
    QHash<TId, Vat> rates;
    for (const Vat& vat : LoadVatRows())
        rates.insert(vat.Id, vat);
    std::vector<PrepaidVatTotal> totals;
    std::size_t first = 0;
    for (const SalesLine& line : lines) {
        if (!totals.empty() && totals.back().InvoiceId != line.InvoiceId)
            first = totals.size();
        auto total = std::find_if(totals.begin() + first, totals.end(),
                                  [&](const PrepaidVatTotal& known) { return known.VatId == line.VatId; });
        if (total == totals.end()) {
            const Vat vat = rates.value(line.VatId);
            totals.push_back({line.InvoiceId, line.VatId, vat.Percent, vat.Code});
            total = totals.end() - 1;
        }
        total->Net += SalesLineNet(line.Count, line.Price, line.Discount);
        total->Gross += line.Gross;
    }
    for (auto group = totals.begin(); group != totals.end();) {
        const auto next =
            std::find_if(group, totals.end(), [&](const auto& total) { return total.InvoiceId != group->InvoiceId; });
        std::sort(group, next, [](const PrepaidVatTotal& a, const PrepaidVatTotal& b) {
            return std::tuple(-a.Percent, a.VatCode) < std::tuple(-b.Percent, b.VatCode);
        });
        group = next;
    }
    return totals;
}

} // namespace

TMoney SalesLineNet(TQuantity count, TMoney price, TPercent discount)
{
    const qint64 cents = RoundDiv(Wide(price) * (HundredPercent - discount), HundredPercent * Hundredth);
    return RoundDiv(Wide(count) * cents, QuantityScale) * Hundredth;
}

std::vector<PrepaidVatTotal> LoadPrepaidVatTotals(TDay from, TDay to)
{
    // Prepaid invoices are few: they are found by the index of the invoice that settles them, not by the period.
    return SumByRate(SelectAll<SalesLine>(
        "select K.PrevInvoiceId,C.VatId,C.Count,C.Price,C.Discount,C.Brutto"
        " from (select Id,Id AdvanceId from invoice where PrevInvoiceId>0 and InvoiceType=%d and CorectedId=0"
        " union all select Q.Id,Q.CorectedId from invoice Q join invoice P on P.Id=Q.CorectedId"
        " where P.PrevInvoiceId>0 and P.InvoiceType=%0:d and P.CorectedId=0) I"
        " join invoice K on K.Id=I.AdvanceId join invoice D on D.Id=K.PrevInvoiceId"
        " join invoicecontent C on C.InvoiceId=I.Id where %s1 order by K.PrevInvoiceId",
        TInvoiceType::FZ, DateConditions(from, to)));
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
    const Sql conditions("D.InvoiceType in (%s) and %s%s%s1", Sql::Trusted(types.join(',')),
                         DateConditions(filter.From, filter.To), ScopeCondition(filter.Scope, "D.CorectedId"), symbol);
    // The heads and the lines apart, each in the order of the invoices, are read much quicker than grouped.
    // The buyers apart too, which keeps their texts out of the sorting. The lines are read over the stretch of the
    // heads, in the order of their covering index, which spares the server sorting them: those of invoices outside the
    // heads are dropped.
    const auto heads =
        SelectAllBinary<SalesHead>("select D.Id,%s,D.DocDate,if(D.CorectedId>0,I.AgentId,D.AgentId) from invoice D"
                                   " left join invoice I on I.Id=D.CorectedId where %s order by D.Id",
                                   InvoiceNumberColumns("D"), conditions);
    if (heads.empty())
        return {};
    QSet<TId> buyerIds;
    TDatabaseIdArray invoiceIds;
    invoiceIds.reserve(heads.size());
    for (const SalesHead& head : heads) {
        buyerIds.insert(head.AgentId);
        invoiceIds.push_back(head.Id);
    }
    QHash<TId, Buyer> buyers;
    for (const Buyer& buyer : SelectAll<Buyer>("select Id,NIP,Name,Adress from agent where Id in (%s)",
                                               TDatabaseIdArray(buyerIds.begin(), buyerIds.end())))
        buyers.insert(buyer.Id, buyer);
    const std::vector<PrepaidVatTotal> sums = SumByRate(SelectAllBinary<SalesLine>(
        "select C.InvoiceId,C.VatId,C.Count,C.Price,C.Discount,C.Brutto from invoicecontent C"
        " where %s order by C.InvoiceId",
        AmongIds("C.InvoiceId", invoiceIds)));
    TRVatList rows;
    rows.reserve(sums.size());
    QSet<TId> finals;
    auto head = heads.begin();
    for (const PrepaidVatTotal& sum : sums) {
        while (head != heads.end() && head->Id < sum.InvoiceId)
            ++head;
        if (head == heads.end() || head->Id != sum.InvoiceId || !buyers.contains(head->AgentId))
            continue;
        const Buyer& buyer = buyers[head->AgentId];
        const InvoiceNumber& number = head->Number;
        if (!number.IsCorrection && (number.Type == TInvoiceType::FV || number.Type == TInvoiceType::FW))
            finals.insert(head->Id);
        rows.push_back({.Id = head->Id,
                        .Type = number.Type,
                        .IsCorrection = number.IsCorrection,
                        .Number = FormatInvoiceNumber(number),
                        .NIP = buyer.NIP,
                        .Name = buyer.Name,
                        .Address = buyer.Address,
                        .RegDate = number.RegDate,
                        .OtherDate = number.IsCorrection ? 0 : head->DocDate,
                        .VatId = sum.VatId,
                        .Percent = sum.Percent,
                        .VatCode = sum.VatCode,
                        .Net = sum.Net,
                        .Vat = sum.Gross - sum.Net,
                        .Gross = sum.Gross});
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
    // The invoices, their lines and their suppliers apart, the lines summed by rate here: the server would join and
    // group them through a temporary table several times slower.
    const auto heads = SelectAllBinary<PurchaseHead>(
        "select D.Id,D.Code,D.RegDate,D.VatDate,D.AgentId from exinvoice D where %s%s1 order by D.Id",
        DateConditions(filter.From, filter.To), ScopeCondition(filter.Scope, "D.Cor"));
    if (heads.empty())
        return {};
    TDatabaseIdArray ids;
    ids.reserve(heads.size());
    QSet<TId> supplierIds;
    for (const PurchaseHead& head : heads) {
        ids.push_back(head.Id);
        supplierIds.insert(head.AgentId);
    }
    QHash<TId, Supplier> suppliers;
    for (const Supplier& supplier : SelectAll<Supplier>("select Id,NIP,Name from agent where Id in (%s)",
                                                        TDatabaseIdArray(supplierIds.begin(), supplierIds.end())))
        suppliers.insert(supplier.Id, supplier);
    // The rates in the order of the register's rows: the highest first, then by code.
    QHash<TId, std::pair<int, Vat>> rates;
    for (const auto& [id, code, percent] :
         SelectAll<TId, QString, TPercent>("select Id,Code,Percent from vat order by Percent desc,Code"))
        rates.insert(id, {int(rates.size()), Vat{.Id = id, .Code = code, .Percent = percent}});
    // Lines of invoices outside the stretch's heads are read too and dropped, as are those of a rate that is gone.
    const auto lines = SelectAllBinary<PurchaseLine>(
        "select C.ExInvoiceId,C.VatId,C.Netto,C.PayVat,C.BackVat from exinvoicecontent C join vat V on V.Id=C.VatId"
        " where %s and %sC.R=%d and %s order by C.ExInvoiceId",
        AmongIds("C.ExInvoiceId", ids), symbol, filter.FixedAssets ? 1 : 0, Sql::Trusted(dropped.join(" and ")));
    struct Ranked {
        TDay RegDate;
        TId Id;
        int Rate;
        TRVatRec Row;
    };
    std::vector<Ranked> ranked;
    auto head = heads.begin();
    std::size_t first = 0; // the first row of the present invoice
    for (const PurchaseLine& line : lines) {
        while (head != heads.end() && head->Id < line.InvoiceId)
            ++head;
        if (head == heads.end())
            break;
        const auto supplier = suppliers.constFind(head->AgentId);
        const auto rate = rates.constFind(line.VatId);
        if (head->Id != line.InvoiceId || supplier == suppliers.cend() || rate == rates.cend())
            continue;
        if (!ranked.empty() && ranked.back().Id != head->Id)
            first = ranked.size();
        auto total = std::find_if(ranked.begin() + std::ptrdiff_t(first), ranked.end(),
                                  [&](const Ranked& known) { return known.Row.VatId == line.VatId; });
        if (total == ranked.end()) {
            const Vat& vat = rate->second;
            ranked.push_back({head->RegDate, head->Id, rate->first,
                              TRVatRec{.Id = head->Id,
                                       .Number = head->Code,
                                       .NIP = supplier->NIP,
                                       .Name = supplier->Name,
                                       .RegDate = head->RegDate,
                                       .OtherDate = head->VatDate,
                                       .VatId = vat.Id,
                                       .Percent = vat.Percent,
                                       .VatCode = vat.Code}});
            total = ranked.end() - 1;
        }
        total->Row.Net += line.Net;
        total->Row.Vat += line.PayVat;
        total->Row.Deductible += line.BackVat;
        total->Row.Gross += line.Net + line.PayVat;
    }
    std::ranges::sort(ranked, {}, [](const Ranked& row) { return std::tuple(row.RegDate, row.Id, row.Rate); });
    TRVatList rows;
    rows.reserve(ranked.size());
    for (Ranked& row : ranked)
        rows.push_back(std::move(row.Row));
    return rows;
}
