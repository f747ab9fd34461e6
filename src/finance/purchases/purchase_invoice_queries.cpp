#include "finance/purchases/purchase_invoice_queries.h"

#include "core/definitions/accounting.h"
#include "core/sql/sql.h"

bool HasPurchaseBookEntry(TId invoiceId)
{
    return Exists("select C.Id from bookcontent C,bookevent E where C.InvoiceId=%d and E.Id=C.BookEventId and"
                  " E.Kind in (%d,%d)",
                  invoiceId, TBookEventKind::Purchase, TBookEventKind::Expense);
}
