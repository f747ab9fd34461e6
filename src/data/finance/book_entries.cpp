#include "data/finance/book_entries.h"

#include "core/dates.h"
#include "core/definitions/accounting.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/sales/invoice_lines.h"

#include <array>

namespace {

struct StoredEntry {
    TId Id = 0;
    int Year = 0;
    int Month = 0;

    bool IsOpen() const { return ToDay(Year, Month, 1) > GetClosedBookDate(); }
};

// Purchase invoices have ids of their own, so the event's kind tells whose entry it is. A sale made before the firm had
// any event has none.
std::optional<StoredEntry> FindSalesEntry(TId invoiceId)
{
    return SelectOne<StoredEntry>("select bookcontent.Id,Year,Month from bookcontent"
                                  " left join bookevent on bookevent.Id=BookEventId"
                                  " where InvoiceId=%d and (Kind=%d or BookEventId=0)",
                                  invoiceId, TBookEventKind::Revenue);
}

TId DefaultSalesEvent()
{
    if (const auto chosen = GetStateValue(StateKeys::SalesBookEvent))
        return *chosen;
    return SelectValue("select min(Id) from bookevent where Kind=%d", TBookEventKind::Revenue);
}

TMoney NetValue(const TDatabaseIdArray& invoiceIds)
{
    TMoney net = 0;
    for (const auto& [price, discount, count] : SelectAll<TMoney, TPercent, TQuantity>(
             "select Price,Discount,Count from invoicecontent where InvoiceId in (%s)", invoiceIds))
        net += ComputeLineAmounts({.Price = price, .Discount = discount}, count, TPricing::FromNet).Net;
    return net;
}

TMoney Revenue(TId invoiceId)
{
    const auto prepaid =
        SelectAll<TId>("select Id from invoice where PrevInvoiceId=%d and InvoiceType=%d", invoiceId, TInvoiceType::FZ);
    const auto corrections = SelectAll<TId>("select Id from invoice where CorectedId in (%s)", prepaid);
    return NetValue({invoiceId}) - NetValue(prepaid) - NetValue(corrections);
}

// A purchase invoice's entry is one of a purchase or of an expense.
std::optional<StoredEntry> FindPurchaseEntry(TId invoiceId)
{
    return SelectOne<StoredEntry>("select bookcontent.Id,Year,Month from bookcontent"
                                  " join bookevent on bookevent.Id=BookEventId"
                                  " where InvoiceId=%d and Kind in (%d,%d) order by Kind limit 1",
                                  invoiceId, TBookEventKind::Purchase, TBookEventKind::Expense);
}

TId DefaultPurchaseEvent()
{
    if (const auto chosen = GetStateValue(StateKeys::PurchaseBookEvent); chosen && *chosen > 0)
        return *chosen;
    return SelectValue("select min(Id) from bookevent where Kind=%d", TBookEventKind::Purchase);
}

// The nets of columns 10, 11, 13 and 15.
std::array<TMoney, 4> PurchaseColumns(TId invoiceId)
{
    std::array<TMoney, 4> sums{};
    for (const auto& [pos, net] : SelectAll<int, TMoney>(
             "select BookPos,sum(Netto) from exinvoicecontent where ExInvoiceId=%d group by BookPos", invoiceId)) {
        if (pos >= 0 && pos < int(sums.size()))
            sums[pos] = net;
    }
    return sums;
}

} // namespace

TDay GetClosedBookDate()
{
    return GetStateValue(StateKeys::BookDate).value_or(0);
}

void SetInvoiceBookEntry(const InvoiceBookEntry& entry)
{
    const TMoney revenue = Revenue(entry.InvoiceId);
    if (const auto stored = FindSalesEntry(entry.InvoiceId)) {
        // The bookkeeper may have moved a part of the revenue to column 8.
        if (stored->IsOpen()) {
            Execute("update bookcontent set DocDate=%d, P7=%d-P8 where Id=%d and P7+P8<>%1:d", entry.DocDate, revenue,
                    stored->Id);
        }
        return;
    }
    const QDate month = ToDate(std::max(entry.DocDate, LastDayOfMonth(GetClosedBookDate()) + 1));
    Execute("insert into bookcontent set Month=%d, Year=%d, DocDate=%d, AgentId=%d, BookEventId=%d, InvoiceId=%d,"
            " P7=%d, Code='%s', Info=''",
            month.month(), month.year(), entry.DocDate, entry.AgentId, DefaultSalesEvent(), entry.InvoiceId, revenue,
            entry.Code);
}

void DeleteInvoiceBookEntry(TId invoiceId)
{
    if (const auto stored = FindSalesEntry(invoiceId); stored && stored->IsOpen())
        Execute("delete from bookcontent where Id=%d", stored->Id);
}

void SetExInvoiceBookEntry(const ExInvoiceBookEntry& entry)
{
    const auto [p10, p11, p13, p15] = PurchaseColumns(entry.InvoiceId);
    if (const auto stored = FindPurchaseEntry(entry.InvoiceId)) {
        if (stored->IsOpen())
            Execute("update bookcontent set DocDate=%d, AgentId=%d, P10=%d, P11=%d, P13=%d, P15=%d, Code='%s'"
                    " where Id=%d",
                    entry.DocDate, entry.AgentId, p10, p11, p13, p15, entry.Code, stored->Id);
        return;
    }
    const TId eventId = entry.BookEventId > 0 ? entry.BookEventId : DefaultPurchaseEvent();
    if (eventId <= 0)
        return;
    const QDate month = ToDate(std::max(entry.DocDate, LastDayOfMonth(GetClosedBookDate()) + 1));
    Execute("insert into bookcontent set Month=%d, Year=%d, DocDate=%d, AgentId=%d, BookEventId=%d, InvoiceId=%d,"
            " P10=%d, P11=%d, P13=%d, P15=%d, Code='%s', Info=''",
            month.month(), month.year(), entry.DocDate, entry.AgentId, eventId, entry.InvoiceId, p10, p11, p13, p15,
            entry.Code);
}

void DeleteExInvoiceBookEntry(TId invoiceId)
{
    if (const auto stored = FindPurchaseEntry(invoiceId); stored && stored->IsOpen())
        Execute("delete from bookcontent where Id=%d", stored->Id);
}
