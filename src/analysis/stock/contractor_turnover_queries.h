// The reads of a contractor's turnover: the warehouse documents exchanged with one contractor, each with its value.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>

#include <vector>

struct ContractorTurnoverFilter {
    TId AgentId = 0;
    bool IsSupplier = true; // receipts and returns to the supplier, else issues and returns from the customer
    TDay From = 0;          // 0: no bound
    TDay To = 0;
};

struct TurnoverDocument {
    TId Id = 0; // of the document
    TId StockId = 0;
    TDocType DocType = TDocType::PZ;
    bool IsCorrection = false;
    qint64 Number = 0;
    QString StockCode;
    TDay RegDate = 0;
    TMoney Value = 0; // a return counts against the contractor
    QString Text;
    QString AgentCode;
    QString AgentName;

    // "PZ/00012/HAN", "KOR/00003/HAN".
    QString Title() const;
};

// The documents of the mode's two kinds, corrections included, in the order of their dates; a document without lines or
// whose warehouse is gone is left out. Nothing without a contractor, or when the period ends before it begins.
std::vector<TurnoverDocument> LoadContractorTurnover(const ContractorTurnoverFilter& filter);
