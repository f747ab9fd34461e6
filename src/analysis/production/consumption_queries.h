// What the warehouses issued to production orders and took back from them: one valued line per document line, which
// the consumption printouts sum by document, by item, by order or by order key.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/items/item_sql.h"

struct ConsumptionFilter {
    TDay From = 0; // of the documents' registration; 0: no bound
    TDay To = 0;
    TDatabaseIdArray Commisions;
    TDatabaseIdArray Stocks;
};

// The kinds that issue to production or take back from it. Tool issues (RWN) count only where orders are summed.
inline constexpr TDocTypes ConsumptionDocTypes{TDocType::RW,  TDocType::ZW,  TDocType::ZWR, TDocType::PO,
                                               TDocType::RWD, TDocType::RPN, TDocType::RU,  TDocType::RZ};
inline constexpr TDocTypes ReturnDocTypes{TDocType::ZW, TDocType::ZWR, TDocType::PO};

// A document line as read, before it is valued.
struct ConsumptionSource {
    TDocType DocType{};
    bool Correction = false;
    TQuantity Count = 0;
    TMoney Price = 0;
    TSeconds UnitTime = 0;   // of the item's unit; 0 for a unit not measured in time
    int LabourRecords = 0;   // of the labour line that it is or that it corrects
    TSeconds LabourTime = 0; // of those records
    TMoney LabourValue = 0;  // each record's time at its rate, rounded
};

struct ConsumptionValue {
    TQuantity Count = 0;
    TMoney Value = 0;

    bool operator==(const ConsumptionValue&) const = default;
};

// Returns count against the consumption. Labour measured in time is valued by its records and counted in units of
// their time; a correction of labour withdraws both. Everything else is its quantity at its price.
ConsumptionValue ValueConsumption(const ConsumptionSource& line);

struct ConsumptionLine {
    TId CommisionId = 0;
    TId DocumentId = 0;
    TDay RegDate = 0;
    TDocType DocType{};
    bool Correction = false;
    qint64 Number = 0;
    QString StockCode;
    ItemLabel Item;
    TQuantity Count = 0; // as valued
    TMoney Value = 0;
};

// By order, then by document and item code; none without orders or warehouses.
std::vector<ConsumptionLine> LoadConsumptionLines(const ConsumptionFilter& filter, bool withToolIssues);

// The warehouses' codes, in their order.
QStringList LoadStockCodes(const TDatabaseIdArray& stockIds);
