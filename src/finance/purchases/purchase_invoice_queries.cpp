#include "finance/purchases/purchase_invoice_queries.h"

#include "core/definitions/accounting.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"

LookupList LoadPurchaseEventLookup()
{
    LookupList events;
    for (const TBookEventKind kind : {TBookEventKind::Purchase, TBookEventKind::Expense}) {
        for (auto& [id, code, info] :
             SelectAll<TId, QString, QString>("select Id,Code,Info from bookevent where Kind=%d order by Code", kind))
            events.push_back({.Id = id, .Short = code, .Long = info});
    }
    return events;
}

TId GetDefaultPurchaseEvent()
{
    if (const auto chosen = GetStateValue(StateKeys::PurchaseBookEvent); chosen && *chosen > 0)
        return *chosen;
    for (const TBookEventKind kind : {TBookEventKind::Purchase, TBookEventKind::Expense}) {
        if (const TId id = SelectValue("select min(Id) from bookevent where Kind=%d", kind))
            return id;
    }
    return 0;
}

bool HasPurchaseBookEntry(TId invoiceId)
{
    return Exists("select C.Id from bookcontent C,bookevent E where C.InvoiceId=%d and E.Id=C.BookEventId and"
                  " E.Kind in (%d,%d)",
                  invoiceId, TBookEventKind::Purchase, TBookEventKind::Expense);
}
