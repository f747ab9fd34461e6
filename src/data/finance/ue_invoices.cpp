#include "data/finance/ue_invoices.h"

#include "core/dates.h"
#include "core/sql/bulk.h"

namespace {

Result<qint64> CheckUeInvoiceNumber(const UeInvoice& invoice)
{
    const int year = YearOf(invoice.RegDate);
    const Sql ofYear("from ueinvoice where RegDate between %d and %d", FirstDayOfYear(year), LastDayOfYear(year));
    if (invoice.Number == 0)
        return SelectValue<qint64>("select max(Number) %s", ofYear) + 1;
    if (Exists("select Id %s and Number=%d", ofYear, invoice.Number))
        return Refuse("Podany numer faktury WNT jest już użyty");
    return invoice.Number;
}

} // namespace

Result<TId> InsertUeInvoice(const UeInvoice& invoice)
{
    return LockedWrite("ueinvoice write,ueinvoicecontent write", [&]() -> Result<TId> {
        const qint64 number = OrThrow(CheckUeInvoiceNumber(invoice));
        if (Exists("select Id from ueinvoice where AgentId=%d and Code='%s'", invoice.AgentId, invoice.Code))
            return Refuse("Faktura WNT do tego dokumentu dostawcy już istnieje");
        const TId id =
            Insert("insert into ueinvoice set Number=%d, RegDate=%d, GetDate=%d, VatDate=%d, PayDate=%d, "
                   "PayStyle=%d, AgentId=%d, ValutId=%d, Recount=%d, Code='%s', Info='%s'",
                   number, invoice.RegDate, invoice.GetDate, invoice.VatDate, invoice.PayDate, invoice.PayStyle,
                   invoice.AgentId, invoice.ValutId, invoice.Recount, invoice.Code, invoice.Info);
        std::vector<UeInvoiceLine> lines = invoice.Lines;
        std::erase_if(lines, [](const UeInvoiceLine& line) { return line.Count == 0; });
        InsertRows(Sql("ueinvoicecontent (UeinvoiceId,VocabularyId,VatId,Price,Count)"), lines,
                   [id](const UeInvoiceLine& line) {
                       return Sql("%d,%d,%d,%d,%d", id, line.VocabularyId, line.VatId, line.Price, line.Count);
                   });
        return id;
    });
}
