// What the document journals work out without the database: the sets in which kinds are summed together, the kind
// filter that a journal prints, the netting of the document summary, and a document's "Treść dokumentu".
//
// A kind and its returns form a set (PZ with WZZ, WZ with PZZ, RW with ZW, ZWR and PO, RWN with ZWN); every other kind
// is a set of its own. Within a set the main kind counts positive and its returns negative.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>

#include <vector>

// The kinds of the type's set, in table order.
TDocTypes DocumentSetOf(TDocType type);
// "RW - ZW - ZWR - PO", "MM+".
QString DocumentSetText(TDocType type);

// What a journal of one kind, or of the whole set of that kind, reads and prints.
struct JournalKinds {
    TDocTypes Kinds;
    TDocTypes Positive; // the rest count negative
    QString Text;       // after "Dla: ": "dokumentu WZZ", "zestawu (PZ - WZZ)"
};

// Without the set a companion kind alone counts positive.
JournalKinds KindsOfJournal(TDocType type, bool inSet);

// The value and the valuation differences of a warehouse's lines of one kind on one day.
struct DayOfKind {
    TDocType Kind{};
    TDay Date = 0;
    TMoney Value = 0;
    TMoney Difference = 0;
};

struct JournalSummaryRow {
    QString Group; // "PZ-WZZ", "MM+", "Odchylenia"
    TMoney Value = 0;
};

struct JournalSummary {
    TMoney Opening = 0; // of the documents before the start
    std::vector<JournalSummaryRow> Rows;
    TMoney Balance = 0; // "Saldo za okres:", the differences included
    TMoney Closing = 0; // "Stan na koniec okresu:"
};

// Each set's value with its returns subtracted, a row for each set that moved, always "Odchylenia" last. The opening
// balance and BO documents count for nothing; days before `from` go into the opening value.
JournalSummary SummariseDocuments(const std::vector<DayOfKind>& days, TDay from);

// What the journals say of a document besides its number: its links, each of them empty where it has none.
struct JournalLinks {
    TDocType Kind{};
    bool Corect = false;
    QString Extention;
    QString AgentCode; // as shown
    QString EmployerCode;
    QString CommisionNumber; // "ZP/00012/A"
    QString OtherStockCode;  // of a transfer
    QString ReferenceNumber; // of the related document
    QString OrderNumber;     // of the customer order
    QString InvoiceNumber;   // of the sales invoice
    QString PurchaseInvoice; // its code and date
};

// "Treść dokumentu": by the document's kind, a correction by the document that it corrects.
QString DocumentInfoText(const JournalLinks& links);
