#include "analysis/sales/sell_document_queries.h"

#include "core/sql/sql.h"

std::vector<TSellDocumentItem> LoadSellDocuments(const SalesFilter& filter, bool bySymbol)
{
    // A line's net value: the discounted price rounded to grosze, times the quantity, rounded to grosze again. Grouped
    // by the date too, so that the invoices of one kind, read through their kind's index in that order, need no
    // sorting.
    return SelectAll<TSellDocumentItem>(
        "select D.Id,%s,D.PayDate,"
        "sum(100*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5)),sum(C.Value)"
        " from invoice D left join invoice I on I.Id=D.CorectedId join invoicecontent C on C.InvoiceId=D.Id"
        "%s group by D.RegDate,D.Id order by D.RegDate,D.Id",
        InvoiceNumberColumns("D"), SalesConditions(filter, bySymbol));
}
