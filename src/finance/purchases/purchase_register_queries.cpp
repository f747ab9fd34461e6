#include "finance/purchases/purchase_register_queries.h"

#include "core/dates.h"
#include "core/sql/sql.h"

std::vector<ListedInvoiceEx> LoadInvoicesExOfYear(int year)
{
    // The payments are summed first, so that the invoices are read by the index of their date alone.
    return SelectAll<ListedInvoiceEx>(
        "select D.Id,A.Id,A.Code,A.Nip,D.Code,V.Code,D.Info,D.RegDate,D.PayDate,D.IncDate,D.Cor,D.Brutto,"
        "D.Brutto-D.PayPart-coalesce(P.Paid,0) from exinvoice D join agent A on A.Id=D.AgentId"
        " left join valut V on V.Id=D.ValutId"
        " left join (select InvoiceId,sum(Value) Paid from paymentcontent where Which=1 group by InvoiceId) P"
        " on P.InvoiceId=D.Id where D.RegDate between %d and %d order by D.Id",
        FirstDayOfYear(year), LastDayOfYear(year));
}
