// What the two histories read: the document rows of an item, and their sums by kind of document.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/documents/document_summaries.h"

#include <QString>

struct HistoryFilter {
    TId StockId = 0;
    TId ItemId = 0;
    TDay From = 0;
    TDay To = 0;
};

// Another document row, which a history line points to.
struct FlowLink {
    TId FlowId = 0;
    QString DocumentNumber;
};

struct HistoryLine {
    TId Id = 0; // of the document row
    TId DocumentId = 0;
    TDocType DocType{};
    TDay RegDate = 0;
    QString Info;
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Difference = 0;
    QString Location;
    QString PartName;
    QString SerialNumber;
    TDay UseTerm = 0;
    QString Number;
    FlowLink Origin;   // brought the goods into the firm
    FlowLink Previous; // brought them into the portion, or is the row that they were returned against
    DocumentBasis Document;
    TQuantity StockCount = 0; // after this line
    TMoney StockValue = 0;
};

struct KindTotal {
    TDocType DocType{};
    TQuantity Count = 0;
    TMoney Value = 0;
    TMoney Difference = 0;
};

inline bool IsReceipt(TDocType type)
{
    return DocInfoTable[type].Direction == TDirection::In;
}

// In the order of registration. The stock runs from 0, so the period should start with an opening balance.
std::vector<HistoryLine> LoadItemHistory(const HistoryFilter& filter);
// Of all items when the filter names none. Opening and closing balances are left out.
std::vector<KindTotal> LoadKindTotals(const HistoryFilter& filter);
