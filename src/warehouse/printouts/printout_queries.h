// What the document printouts read beside a document's header and lines.
#pragma once

#include "data/documents/document_header.h"
#include "data/items/item_sql.h"
#include "data/items/unit_conversion.h"

#include <QHash>
#include <QStringList>

#include <set>

// By item: its first two units beside the base one.
using FurtherUnits = QHash<TId, std::vector<CountingUnit>>;
FurtherUnits LoadFurtherUnits(const TDatabaseIdArray& itemIds);

// Of its customer's or supplier's order; empty when it has none.
QString GetDocumentOrderNumber(const DocumentHeader& document);

// The document that it refers to, or else those that its lines are returned against.
QStringList LoadSourceNumbers(const DocumentHeader& document);

// Pairs of a warehouse and an item.
using StockItemSet = std::set<std::pair<TId, TId>>;

struct StockAlarmLine {
    TId StockId = 0;
    QString StockCode;
    ItemLabel Item;
    TQuantity Minimum = 0;
    TQuantity Maximum = 0; // 0 for none
    TQuantity Count = 0;
};

// Those of the pairs whose stock is outside the limits of their stock cards.
std::vector<StockAlarmLine> LoadStockAlarms(const StockItemSet& items);
