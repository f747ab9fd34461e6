// The receipts for production orders that carry a reason for the whole document: the waste taken into the waste
// warehouse, and the non-conforming products taken into the warehouses for rejects, line by line.
#pragma once

#include "core/types.h"
#include "data/items/item_sql.h"

enum class TDocumentReason {
    Waste,  // PO into the waste warehouse; the flag marks technological waste
    Defect, // PP and PW into the warehouses for rejects; the flag marks a repairable defect
};

struct DocumentReasonFilter {
    TDocumentReason Reason = TDocumentReason::Waste;
    TDay From = 0; // 0: no bound; registration date of waste, document date of products
    TDay To = 0;
    QString Mask; // see ItemMaskCondition
    // Which documents: those whose reason has the flag, those whose reason has not, and those without a reason.
    // With none of the three nothing is listed.
    bool Flagged = true;
    bool NotFlagged = true;
    bool Unmarked = true;
    TId EmployerId = 0; // only the documents of this employee
};

struct TDocumentReasonRecord {
    TId Id = 0; // the document line
    TDay RegDate = 0;
    TQuantity Count = 0;
    TMoney Value = 0;
    QString Order;
    QString ReasonCode; // empty for a document without a reason
    QString ReasonName;
    ItemLabel Item;
    QString Employee; // "Jan Kowalski"; empty for a document of no one
    QString Document;
};

// In the order of registration.
std::vector<TDocumentReasonRecord> LoadDocumentReasons(const DocumentReasonFilter& filter);
