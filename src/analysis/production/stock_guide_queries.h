// What the warehouse guide of a document prints: per item, source document, batch and location, the quantity in each
// unit of the item and where the storekeeper finds it.
#pragma once

#include "core/types.h"

#include <QStringList>

#include <vector>

struct TGuideItem {
    TId ItemId = 0;
    TId SourceDocumentId = 0; // of the receipt that made the batch; 0 without one
    TId PartId = 0;
    TId LocationId = 0;
    TQuantity Count = 0;
    QString Code;
    QString Name;
    QStringList Units;  // the item's own unit, then its other units
    QStringList Counts; // one for each unit
    QStringList Info;   // location, batch data and source
};
using TGuideList = std::vector<TGuideItem>;

// By item name and code; none for a document without lines.
TGuideList LoadStockGuide(TId documentId);

// A quantity in another unit, of which `nominator` stand for `denominator` of the item's own.
TQuantity InOtherUnit(TQuantity count, qint64 nominator, qint64 denominator);
