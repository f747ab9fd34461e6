#include "data/finance/book_entries.h"

#include "core/dates.h"
#include "core/definitions/accounting.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/finance/book_events.h"
#include "data/sales/invoice_lines.h"

namespace {

const QString ClosedMonthText = "Miesiąc jest zamknięty";
const QString EditClosedText = "Nie można edytować zapisów w zamkniętym miesiącu";
const QString MoveToClosedText = "Nie można przenosić zapisów do zamkniętego miesiąca";
const QString AddToClosedText = "Nie można dodawać zapisów do zamkniętego miesiąca";
const Sql EntryLocks("bookcontent write, bookevent write, agent write, state write");

struct StoredEntry {
    TId Id = 0;
    int Year = 0;
    int Month = 0;

    bool IsOpen() const { return !IsBookMonthClosed({Year, Month}, GetClosedBookDate()); }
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

std::optional<StoredEntry> FindPurchaseEntry(TId invoiceId)
{
    return SelectOne<StoredEntry>("select bookcontent.Id,Year,Month from bookcontent"
                                  " join bookevent on bookevent.Id=BookEventId"
                                  " where InvoiceId=%d and Kind in (%d,%d) order by Kind limit 1",
                                  invoiceId, TBookEventKind::Purchase, TBookEventKind::Expense);
}

// An invoice of a closed month goes into the first open one.
BookMonth EntryMonth(TDay docDate)
{
    const TDay closed = GetClosedBookDate();
    return MonthOfDay(closed > 0 ? std::max(docDate, LastDayOfMonth(closed) + 1) : docDate);
}

// A receipt's prices are gross: its net is what is left of each line once its VAT is taken out.
TMoney NetValue(const TDatabaseIdArray& invoiceIds)
{
    TMoney net = 0;
    for (const auto& [price, discount, vat, count, type] :
         SelectAll<TMoney, TPercent, TPercent, TQuantity, TInvoiceType>(
             "select Price,Discount,ifnull(vat.Percent,0),Count,InvoiceType from invoicecontent"
             " join invoice on invoice.Id=InvoiceId left join vat on vat.Id=VatId where InvoiceId in (%s)",
             invoiceIds))
        net +=
            ComputeLineAmounts({.Price = price, .Discount = discount, .VatPercent = vat}, count, PricingOf(type)).Net;
    return net;
}

TMoney Revenue(TId invoiceId)
{
    const auto prepaid =
        SelectAll<TId>("select Id from invoice where PrevInvoiceId=%d and InvoiceType=%d", invoiceId, TInvoiceType::FZ);
    const auto corrections = SelectAll<TId>("select Id from invoice where CorectedId in (%s)", prepaid);
    return NetValue({invoiceId}) - NetValue(prepaid) - NetValue(corrections);
}

// The ledger columns of a purchase register line's BookPos 0..3.
BookAmounts PurchaseAmounts(TId invoiceId)
{
    BookAmounts amounts;
    for (const auto& [position, net] : SelectAll<int, TMoney>(
             "select BookPos,sum(Netto) from exinvoicecontent where ExInvoiceId=%d group by BookPos", invoiceId)) {
        TMoney* column[] = {&amounts.P10, &amounts.P11, &amounts.P13, &amounts.P15};
        if (position >= 0 && position < 4)
            *column[position] += net;
    }
    return amounts;
}

Result<> CheckReferences(const BookEntry& entry)
{
    if (!Exists("select Id from bookevent where Id=%d", entry.BookEventId))
        return Refuse("Zdarzenie zostało skasowane");
    if (entry.AgentId > 0 && !Exists("select Id from agent where Id=%d", entry.AgentId))
        return Refuse("Kontrahent został skasowany");
    return {};
}

Result<> CheckEntryInput(const BookEntry& entry)
{
    return CheckBookEntryInput(entry.InMonth(), entry.DocDate, entry.Amounts, entry.InvoiceId == 0);
}

Sql EntryColumns(const BookEntry& entry)
{
    const BookAmounts& a = entry.Amounts;
    return Sql("Month=%d, Year=%d, DocDate=%d, AgentId=%d, BookEventId=%d, InvoiceId=%d, P7=%d, P8=%d, P10=%d,"
               " P11=%d, P12=%d, P13=%d, P15=%d, Code='%s', Info='%s'",
               entry.Month, entry.Year, entry.DocDate, entry.AgentId, entry.BookEventId, entry.InvoiceId, a.P7, a.P8,
               a.P10, a.P11, a.P12, a.P13, a.P15, entry.Code.trimmed(), entry.Info.trimmed());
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
    const BookMonth month = EntryMonth(entry.DocDate);
    Execute("insert into bookcontent set Month=%d, Year=%d, DocDate=%d, AgentId=%d, BookEventId=%d, InvoiceId=%d,"
            " P7=%d, Code='%s', Info=''",
            month.Month, month.Year, entry.DocDate, entry.AgentId, GetDefaultBookEvent(TBookEventKind::Revenue),
            entry.InvoiceId, revenue, entry.Code);
}

void DeleteInvoiceBookEntry(TId invoiceId)
{
    if (const auto stored = FindSalesEntry(invoiceId); stored && stored->IsOpen())
        Execute("delete from bookcontent where Id=%d", stored->Id);
}

void SetExInvoiceBookEntry(const ExInvoiceBookEntry& entry)
{
    const BookAmounts amounts = PurchaseAmounts(entry.InvoiceId);
    if (const auto stored = FindPurchaseEntry(entry.InvoiceId)) {
        if (stored->IsOpen()) {
            Execute("update bookcontent set DocDate=%d, AgentId=%d, P10=%d, P11=%d, P13=%d, P15=%d, Code='%s'"
                    " where Id=%d",
                    entry.DocDate, entry.AgentId, amounts.P10, amounts.P11, amounts.P13, amounts.P15, entry.Code,
                    stored->Id);
        }
        return;
    }
    const TId event = entry.BookEventId > 0 ? entry.BookEventId : GetDefaultBookEvent(TBookEventKind::Purchase);
    if (event <= 0)
        return;
    const BookMonth month = EntryMonth(entry.DocDate);
    Execute("insert into bookcontent set Month=%d, Year=%d, DocDate=%d, AgentId=%d, BookEventId=%d, InvoiceId=%d,"
            " P10=%d, P11=%d, P13=%d, P15=%d, Code='%s', Info=''",
            month.Month, month.Year, entry.DocDate, entry.AgentId, event, entry.InvoiceId, amounts.P10, amounts.P11,
            amounts.P13, amounts.P15, entry.Code);
}

void DeleteExInvoiceBookEntry(TId invoiceId)
{
    if (const auto stored = FindPurchaseEntry(invoiceId); stored && stored->IsOpen())
        Execute("delete from bookcontent where Id=%d", stored->Id);
}

std::optional<BookEntry> LoadBookEntry(TId id)
{
    return SelectOne<BookEntry>("select C.Id,C.Month,C.Year,C.DocDate,C.AgentId,C.BookEventId,C.InvoiceId,C.P7,C.P8,"
                                "C.P10,C.P11,C.P12,C.P13,C.P15,C.Code,C.Info,E.Kind"
                                " from bookcontent C join bookevent E on E.Id=C.BookEventId where C.Id=%d",
                                id);
}

Result<TId> InsertBookEntry(const BookEntry& entry)
{
    if (const Result<> checked = CheckEntryInput(entry); !checked)
        return Refuse(checked.error());
    return LockedWrite(EntryLocks, [&]() -> Result<TId> {
        if (IsBookMonthClosed(entry.InMonth(), GetClosedBookDate()))
            return Refuse(AddToClosedText);
        OrThrow(CheckReferences(entry));
        return Insert(Sql("insert into bookcontent set %s", EntryColumns(entry)));
    });
}

Result<> UpdateBookEntry(const BookEntry& entry)
{
    if (const Result<> checked = CheckEntryInput(entry); !checked)
        return checked;
    return LockedWrite(EntryLocks, [&]() -> Result<> {
        const auto stored = SelectOne<StoredEntry>("select Id,Year,Month from bookcontent where Id=%d", entry.Id);
        if (!stored)
            return Refuse("Zapis został skasowany");
        if (!stored->IsOpen())
            return Refuse(EditClosedText);
        if (IsBookMonthClosed(entry.InMonth(), GetClosedBookDate()))
            return Refuse(MoveToClosedText);
        Execute(Sql("update bookcontent set %s where Id=%d", EntryColumns(entry), entry.Id));
        return {};
    });
}

Result<> DeleteBookEntry(TId id)
{
    return LockedWrite(EntryLocks, [&]() -> Result<> {
        const auto stored = SelectOne<StoredEntry>("select Id,Year,Month from bookcontent where Id=%d", id);
        if (stored && !stored->IsOpen())
            return Refuse(ClosedMonthText);
        Execute("delete from bookcontent where Id=%d", id);
        return {};
    });
}

TBookNumbering GetBookNumbering()
{
    const qint64 mode = GetStateValue(StateKeys::BookNumbering).value_or(0);
    return mode >= 0 && mode < 4 ? static_cast<TBookNumbering>(mode) : TBookNumbering::MonthlyByRegDate;
}

BookMonthList LoadBookMonth(BookMonth month, TBookNumbering numbering)
{
    BookMonthList list;
    std::vector<int> earlier;
    int before = 0;
    for (const auto& [count, sums] : SelectAll<int, BookAmounts>(
             "select count(*),sum(C.P7),sum(C.P8),sum(C.P10),sum(C.P11),sum(C.P12),sum(C.P13),sum(C.P15)"
             " from bookcontent C join bookevent E on E.Id=C.BookEventId where C.Year=%d and C.Month<%d"
             " group by C.Month order by C.Month",
             month.Year, month.Month)) {
        earlier.push_back(count);
        before += count;
        list.Carried += sums;
    }
    list.FirstSheet = FirstBookSheet(earlier);
    list.Rows = SelectAll<BookRow>(
        "select C.Id,E.Kind,0,C.DocDate,C.Code,ifnull(A.Name,''),ifnull(A.Adress,''),E.Info,C.Info,C.P7,C.P8,C.P10,"
        "C.P11,C.P12,C.P13,C.P15"
        " from bookcontent C join bookevent E on E.Id=C.BookEventId left join agent A on A.Id=C.AgentId"
        " where C.Year=%d and C.Month=%d order by %s C.Id",
        month.Year, month.Month, Sql::Trusted(NumbersByDocDate(numbering) ? "C.DocDate," : ""));
    for (int index = 0; BookRow & row : list.Rows) {
        row.Position = ++index;
        row.Ordinal = before + index;
    }
    return list;
}

BookSettings LoadBookSettings()
{
    const auto chosen = [](StateKey key, TBookEventKind kind) {
        const TId id = GetStateValue(key).value_or(0);
        return id > 0 ? id : GetDefaultBookEvent(kind);
    };
    return {.Numbering = GetBookNumbering(),
            .SalesEventId = chosen(StateKeys::SalesBookEvent, TBookEventKind::Revenue),
            .PurchaseEventId = chosen(StateKeys::PurchaseBookEvent, TBookEventKind::Purchase)};
}

Result<> SaveBookSettings(const BookSettings& settings)
{
    return LockedWrite("state write", [&]() -> Result<> {
        const auto store = [](StateKey key, qint64 value) {
            if (GetStateValue(key) != value)
                SetStateValue(key, value);
        };
        store(StateKeys::BookNumbering, int(settings.Numbering));
        store(StateKeys::SalesBookEvent, settings.SalesEventId);
        store(StateKeys::PurchaseBookEvent, settings.PurchaseEventId);
        return {};
    });
}

Result<> CloseBookMonth(BookMonth month, const QString& adminPassword)
{
    if (const Result<> checked = CheckBookMonth(month); !checked)
        return checked;
    return LockedWrite("state write, user write", [&]() -> Result<> {
        const TDay lastDay = month.LastDay();
        if (lastDay < GetClosedBookDate())
            return Refuse("Datę księgową zmieniono z innego stanowiska");
        if (!CheckAdminPassword(adminPassword.trimmed()))
            return Refuse("Niepoprawnie wpisano haslo administratora");
        SetStateValue(StateKeys::BookDate, lastDay);
        return {};
    });
}
