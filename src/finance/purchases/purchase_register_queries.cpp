#include "finance/purchases/purchase_register_queries.h"

#include "core/dates.h"
#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"

std::vector<ListedInvoiceEx> LoadInvoicesExOfYear(int year)
{
    // The invoices first, in the order of their ids, and the payments that settle them summed apart over their ids:
    // joined to a sum of every payment, or left to choose its own order, the server walked each contractor's
    // invoices through a temporary table and summed their payments one invoice at a time.
    std::vector<ListedInvoiceEx> invoices = SelectAllBinary<ListedInvoiceEx>(
        "select D.Id,A.Id,A.Code,A.Nip,D.Code,V.Code,D.Info,D.RegDate,D.PayDate,D.IncDate,D.Cor,D.Brutto,"
        "D.Brutto-D.PayPart from exinvoice D straight_join agent A on A.Id=D.AgentId"
        " left join valut V on V.Id=D.ValutId where D.RegDate between %d and %d order by D.Id",
        FirstDayOfYear(year), LastDayOfYear(year));
    if (invoices.empty())
        return invoices;
    TDatabaseIdArray ids;
    ids.reserve(invoices.size());
    for (const ListedInvoiceEx& invoice : invoices)
        ids.push_back(invoice.Id);
    const IdPositions places(ids);
    for (const auto& [invoiceId, paid] : SelectAll<TId, TMoney>(
             "select InvoiceId,sum(Value) from paymentcontent where Which=1 and %s group by InvoiceId",
             AmongIds("InvoiceId", ids))) {
        if (const qsizetype place = places.Of(invoiceId); place >= 0)
            invoices[place].ToSettle -= paid;
    }
    return invoices;
}
