// The entries of the revenue-and-expense ledger: those that invoices make, those typed in, the month on the screen, the
// settings and the month close. A closed month never changes.
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "data/finance/ledger_rules.h"

#include <optional>
#include <vector>

// The last day of the ledger's last closed month; 0 when none is closed.
TDay GetClosedBookDate();

struct InvoiceBookEntry {
    TId InvoiceId = 0;
    TId AgentId = 0;
    TDay DocDate = 0;
    QString Code; // the invoice's number
};

// Both run under the caller's lock: "bookcontent write", and `bookevent`, `invoice`, `invoicecontent`, `state` and
// `vat` to read.

// Makes or updates the entry: the invoice's net value less the prepaid invoices that it settles; a receipt's is what
// its gross leaves once the VAT of each line is taken out. A sale in a closed month is entered in the first open one.
void SetInvoiceBookEntry(const InvoiceBookEntry& entry);
void DeleteInvoiceBookEntry(TId invoiceId);

struct ExInvoiceBookEntry {
    TId InvoiceId = 0; // of `exinvoice`
    TId AgentId = 0;
    TId BookEventId = 0; // of kind "Zakup" or "Wydatki"; 0 for the default one
    QString Code;        // the supplier's number of the invoice
    TDay DocDate = 0;
};

// Both run under the caller's lock: "bookcontent write", and `bookevent`, `exinvoicecontent`, `state` to read.

// Makes or updates the entry of a purchase invoice from the nets of its lines, each in the column that the line names.
// A purchase in a closed month is entered in the first open one, and an entry of a closed month is left as it stands.
void SetExInvoiceBookEntry(const ExInvoiceBookEntry& entry);
// Deletes the invoice's entry unless its month is closed.
void DeleteExInvoiceBookEntry(TId invoiceId);

struct BookEntry {
    TId Id = 0;
    int Month = 0;
    int Year = 0;
    TDay DocDate = 0;
    TId AgentId = 0;
    TId BookEventId = 0;
    TId InvoiceId = 0; // 0 for an entry typed in; the writers keep it
    BookAmounts Amounts;
    QString Code; // the number of the accounting document
    QString Info;
    TBookEventKind Kind = TBookEventKind::Revenue; // of the event, as loaded

    BookMonth InMonth() const { return {Year, Month}; }
};

std::optional<BookEntry> LoadBookEntry(TId id);
// Both refuse an entry of a closed month, and the contractor or event that is gone.
Result<TId> InsertBookEntry(const BookEntry& entry);
// Refuses also an entry that was in a closed month when it was read under the lock.
Result<> UpdateBookEntry(const BookEntry& entry);
Result<> DeleteBookEntry(TId id);

// A row of the month on the screen and on paper.
struct BookRow {
    TId Id = 0;
    TBookEventKind Kind = TBookEventKind::Revenue;
    int Ordinal = 0; // from the start of the year
    TDay DocDate = 0;
    QString Code;
    QString AgentName;
    QString AgentAdress;
    QString EventInfo;
    QString Info;
    BookAmounts Amounts;
    int Position = 0; // in the month
};

struct BookMonthList {
    std::vector<BookRow> Rows;
    BookAmounts Carried; // the entries of the year before the month
    int FirstSheet = 1;
};

TBookNumbering GetBookNumbering();
// In the order of the numbering: by entry, or by the date of the document and then by entry.
BookMonthList LoadBookMonth(BookMonth month, TBookNumbering numbering);

struct BookSettings {
    TBookNumbering Numbering = TBookNumbering::MonthlyByRegDate;
    TId SalesEventId = 0;
    TId PurchaseEventId = 0;
};

// The events are the defaults where none is chosen.
BookSettings LoadBookSettings();
Result<> SaveBookSettings(const BookSettings& settings);

// Closes the month and all before it, once the administrator's password is given.
Result<> CloseBookMonth(BookMonth month, const QString& adminPassword);
