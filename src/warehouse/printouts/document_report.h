// The one report of a warehouse document. A printout is a row that says what its kinds add to it.
#pragma once

#include "data/documents/document.h"

// The rows under the title. One that the document has nothing for is left out.
enum class DocumentTitleRow {
    Commision, // with its product
    OrderedCount,
    Subcontractor,
    Contractor,
    Order,
    SupplierPaper,     // the supplier's number, and the currency
    Employee,          // "code (name)"
    BracketedEmployee, // "(code) name"
    OtherStock,
    Sources, // the corrected document, or those returned against
};

enum class DocumentSigners {
    Handover, // the author, who gave the goods and who took them
    Author,
    Unnamed, // one line, left blank
};

// What the preview holds beside the document at stock prices.
enum class DocumentExtra {
    ReceiverCopy, // the same without prices, before it
    OtherUnits,   // each quantity also in the item's further units
    OtherHalf,    // of a transfer
    DeliveryNote, // when there is a contractor among the title rows
    StockAlarm,
    OrderBarCode, // beside the title rows, when there is an order
};

// Whether a printout is for documents or for their corrections.
enum class PrintedPaper { Documents, Corrections };

struct DocumentPrintout {
    TDocTypes Kinds;
    PrintedPaper Paper = PrintedPaper::Documents;
    EnumSet<DocumentTitleRow> Rows;
    EnumSet<DocumentExtra> Extras;
    DocumentSigners Signers = DocumentSigners::Handover;

    // Shows the preview. Raises an Error when there is no such document.
    void operator()(TId id) const;
};

// Both halves as delivery notes, the one asked for first.
void PrintTransferAsWZPZ(TId id);

// The ticked documents of a group window, as one.
struct DocumentGroup {
    QString Title;
    std::vector<std::pair<QString, QString>> Filters; // those with an empty value are left out
    QStringList Numbers;
    TFlowList Lines;
};

void PrintDocumentGroup(const DocumentGroup& group);
