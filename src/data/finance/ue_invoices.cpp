#include "data/finance/ue_invoices.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/input_limits.h"
#include "core/sql/bulk.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/items.h"

namespace {

constexpr const char* UeInvoiceLocks =
    "ueinvoice write,ueinvoicecontent write,agent write,valut write,vocabulary4 D write,vat write";

Result<qint64> CheckUeInvoiceNumber(const UeInvoice& invoice)
{
    const int year = YearOf(invoice.RegDate);
    const Sql ofYear("from ueinvoice where RegDate between %d and %d", FirstDayOfYear(year), LastDayOfYear(year));
    if (invoice.Number == 0)
        return SelectValue<qint64>("select max(Number) %s", ofYear) + 1;
    if (Exists("select Id %s and Number=%d and Id<>%d", ofYear, invoice.Number, invoice.Id))
        return Refuse("Podany numer faktury WNT jest już użyty");
    return invoice.Number;
}

// What the invoice's window and its line dialog let through, whoever writes the invoice.
Result<> CheckUeInvoiceInput(const UeInvoice& invoice)
{
    if (Result<> checked = FirstRefusal(
            {CheckRecordDay(invoice.RegDate, "Data wystawienia"), CheckRecordDay(invoice.GetDate, "Data dokumentu"),
             CheckRecordDay(invoice.VatDate, "Obowiązek VAT"), CheckRecordDay(invoice.PayDate, "Termin płatności"),
             CheckLimit(invoice.Recount, InputLimits::ExchangeRate, "Kurs waluty")});
        !checked)
        return checked;
    // The payment term may come before the issue: the goods receipt counts it from the supplier's document.
    if (invoice.RegDate < invoice.GetDate)
        return Refuse("Data wystawienia nie może poprzedzać daty dokumentu");
    if (invoice.VatDate < invoice.GetDate)
        return Refuse("Obowiązek VAT nie może poprzedzać daty dokumentu");
    for (const UeInvoiceItem& line : invoice.Lines) {
        if (Result<> checked = CheckLimit(line.ToBe.Count, InputLimits::UeInvoiceCount, "Ilość"); !checked)
            return checked;
        if (line.ToBe.Count == 0)
            continue;
        if (Result<> checked = CheckLimit(line.ToBe.Price, InputLimits::UeInvoicePrice, "Cena"); !checked)
            return checked;
    }
    return {};
}

// The supplier, the currency, and the items and rates of the lines that are written, as they stand under the lock.
Result<> CheckUeInvoiceReferences(const UeInvoice& invoice)
{
    if (!Exists("select Id from agent where Id=%d", invoice.AgentId))
        return Refuse("Podany kontrahent nie istnieje");
    if (!Exists("select Id from valut where Id=%d", invoice.ValutId))
        return Refuse("Podana valuta nie istnieje");
    for (const UeInvoiceItem& line : invoice.Lines) {
        if (line.ToBe.Count == 0)
            continue;
        OrThrow(CheckIndexExists(line.ToBe.VocabularyId));
        OrThrow(CheckVatExists(line.ToBe.VatId));
    }
    return {};
}

Result<qint64> CheckUeInvoice(const UeInvoice& invoice)
{
    OrThrow(CheckUeInvoiceReferences(invoice));
    if (Exists("select Id from ueinvoice where AgentId=%d and Code='%s' and Id<>%d", invoice.AgentId, invoice.Code,
               invoice.Id))
        return Refuse("Faktura WNT do tego dokumentu dostawcy już istnieje");
    return CheckUeInvoiceNumber(invoice);
}

Sql HeaderValues(const UeInvoice& invoice, qint64 number)
{
    return Sql("Number=%d, RegDate=%d, GetDate=%d, VatDate=%d, PayDate=%d, PayStyle=%d, AgentId=%d, ValutId=%d, "
               "Recount=%d, Code='%s', Info='%s'",
               number, invoice.RegDate, invoice.GetDate, invoice.VatDate, invoice.PayDate, invoice.PayStyle,
               invoice.AgentId, invoice.ValutId, invoice.Recount, invoice.Code, invoice.Info);
}

void InsertLines(TId invoiceId, const UeInvoiceItems& lines)
{
    std::vector<UeInvoiceLine> added;
    for (const UeInvoiceItem& line : lines) {
        if (line.Id <= 0 && line.ToBe.Count != 0)
            added.push_back(line.ToBe);
    }
    InsertRows(Sql("ueinvoicecontent (UeinvoiceId,VocabularyId,VatId,Price,Count)"), added,
               [invoiceId](const UeInvoiceLine& line) {
                   return Sql("%d,%d,%d,%d,%d", invoiceId, line.VocabularyId, line.VatId, line.Price, line.Count);
               });
}

} // namespace

Result<TId> InsertUeInvoice(const UeInvoice& invoice)
{
    if (const Result<> checked = CheckUeInvoiceInput(invoice); !checked)
        return Refuse(checked.error());
    return LockedWrite(UeInvoiceLocks, [&]() -> Result<TId> {
        UeInvoice fresh = invoice;
        fresh.Id = 0;
        const qint64 number = OrThrow(CheckUeInvoice(fresh));
        const TId id = Insert("insert into ueinvoice set %s", HeaderValues(fresh, number));
        for (UeInvoiceItem& line : fresh.Lines)
            line.Id = 0;
        InsertLines(id, fresh.Lines);
        return id;
    });
}

Result<> UpdateUeInvoice(const UeInvoice& invoice)
{
    if (const Result<> checked = CheckUeInvoiceInput(invoice); !checked)
        return checked;
    return LockedWrite(UeInvoiceLocks, [&]() -> Result<> {
        if (!Exists("select Id from ueinvoice where Id=%d", invoice.Id))
            return Refuse("Faktura WNT została skasowana");
        const qint64 number = OrThrow(CheckUeInvoice(invoice));
        Execute("update ueinvoice set %s where Id=%d", HeaderValues(invoice, number), invoice.Id);
        for (const UeInvoiceItem& line : invoice.Lines) {
            if (line.Id <= 0)
                continue;
            if (line.ToBe.Count == 0)
                Execute("delete from ueinvoicecontent where Id=%d and UeinvoiceId=%d", line.Id, invoice.Id);
            else
                Execute("update ueinvoicecontent set VocabularyId=%d, VatId=%d, Price=%d, Count=%d "
                        "where Id=%d and UeinvoiceId=%d",
                        line.ToBe.VocabularyId, line.ToBe.VatId, line.ToBe.Price, line.ToBe.Count, line.Id, invoice.Id);
        }
        InsertLines(invoice.Id, invoice.Lines);
        return {};
    });
}

std::optional<UeInvoice> LoadUeInvoice(TId id)
{
    const OneMoment moment(OneMoment::Reads::Alone);
    auto invoice = SelectOne<UeInvoice>("select Id,Number,AgentId,Code,RegDate,GetDate,VatDate,PayDate,PayStyle,"
                                        "ValutId,Recount,Info from ueinvoice where Id=%d",
                                        id);
    if (!invoice)
        return std::nullopt;
    for (const auto& [lineId, line, percent, vatCode, item] :
         SelectAll<TId, UeInvoiceLine, TPercent, QString, ItemLabel>(
             "select I.Id,I.VocabularyId,I.Count,I.Price,I.VatId,coalesce(V.Percent,0),coalesce(V.Code,''),%s"
             " from ueinvoicecontent I %s left join vat V on V.Id=I.VatId where I.UeinvoiceId=%d order by I.Id",
             ItemLabelColumns(), LeftJoinItem("I.VocabularyId"), id))
        invoice->Lines.push_back(
            {.Id = lineId, .Was = line, .ToBe = line, .Percent = percent, .VatCode = vatCode, .Item = item});
    return invoice;
}

TId FindUeInvoiceExInvoice(TId ueInvoiceId)
{
    return SelectValue<TId>("select E.Id from exinvoice E,ueinvoice U where U.Id=%d and E.AgentId=U.AgentId and "
                            "E.Code=U.Code order by E.Id limit 1",
                            ueInvoiceId);
}

TMoney GetUeInvoiceNetto(TId ueInvoiceId)
{
    return SelectValue<TMoney>("select coalesce(sum(C.Netto),0) from exinvoicecontent C where C.ExInvoiceId=%d",
                               FindUeInvoiceExInvoice(ueInvoiceId));
}

TMoney GetUeInvoiceIntrastatNetto(TId ueInvoiceId)
{
    return SelectValue<TMoney>("select coalesce(sum(Netto),0) from intrastat where UeinvoiceId=%d", ueInvoiceId);
}

QString FormatUeInvoiceNumber(qint64 number, TDay regDate)
{
    return InvoiceInfoTable[TInvoiceType::WNT].Symbol + '/' + QString::number(number).rightJustified(5, '0') + '/' +
           QString::number(YearOf(regDate));
}
