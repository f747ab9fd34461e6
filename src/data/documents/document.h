// A warehouse document and its lines, as windows fill them, loaders return them and the ledger registers them.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>

#include <vector>

// One line of a document. The ledger reads only the first group of fields; prices of issues, returns and reductions,
// and all limits, it takes from the database under its lock.
struct TFlowItem {
    TId Id = 0; // Loaded: the `flow` row. To register: the row that is returned against or reduced, else 0.
    TId VocabularyId = 0;
    TQuantity Count = 0;          // Negative on a reduction and on a stocktaking shortage. A line of 0 is not written.
    TMoney Price = 0;             // Stock price in the base currency.
    TId LocationItemId = 0;       // Where goods that come in are put.
    TId PartId = 0;               // The batch of a first receipt.
    TId DetailId = 0;             // Loaded: the row's portion. To register: the portion to take from, 0 for any.
    TId RequestId = 0;            // The line of the production order's card, 0 outside the card.
    TId RequirementItemId = 0;    // The item on that card line; another one than `VocabularyId` for a replacement.
    TQuantity ConvertedCount = 0; // `Count` in terms of the card's item.
    bool FromOrder = false;       // Counts against the document's customer or supplier order.
    bool ZeroPriceAccepted = false; // On a PO: receive the waste at the price 0.

    TQuantity DisposedCount = 0; // Loaded: what is still open to returns and reductions. New: the window's limit.
    TId DetailFlowId = 0;        // The row that first brought the goods of `DetailId` into the firm.
    TId UnitId = 0;
    QString Code;
    QString Name;
    QString UnitCode;
    TId RequirementUnitId = 0;
    QString RequirementCode;
    QString RequirementName;
    QString RequirementUnitCode;
    bool NotCompared = false; // On a stocktaking's line: its item has not been counted.
};
using TFlowList = std::vector<TFlowItem>;

// A document to register. A kind ignores the fields it has no use for. A correction needs only `ReferenceId`, the
// dates, `Info` and `Lines`: its kind, warehouse and links are those of the corrected document.
struct TDocument {
    TDocType DocType = TDocType::BZ;
    TId StockId = 0;
    TDay RegDate = 0; // 0 for the working date.
    TDay DocDate = 0; // 0 for the working date.
    QString Info;

    TId AgentId = 0;
    TId OrderId = 0; // A supplier order on PZ, ZU and WZZ, a customer order on WZ, SU and PZZ.
    TId CommisionId = 0;
    TId EmployerId = 0;
    TId DefectId = 0;
    TId WasteId = 0;
    TId TargetStockId = 0; // Of a transfer; on a loaded MM+ it is the warehouse the goods came from.
    TId ReferenceId = 0;   // The corrected document, or the MW that an MP takes back against.

    QString Extention; // The supplier's own number of a PZ or ZU.
    QString Valut;     // The currency code of a receipt in a foreign currency, else empty.
    TRate Reprice = 0; // Its rate. Line prices are always in the base currency.

    bool UseCostPrice = false; // Production receipt: price at the order's cost when the firm has chosen so.
    bool AllowOver = false;    // Production receipt: accept up to 25 % more than was ordered.
    bool ForceClose = false;   // Production receipt: close the order even when it is not complete.

    TFlowList Lines;
};

// Whom a reservation is for: a customer order or a production order.
struct ReservationConsumer {
    TId OrderId = 0;
    TId CommisionId = 0;

    auto operator<=>(const ReservationConsumer&) const = default;
};

struct RegisteredDocument {
    TId Id = 0;
    TId PartnerId = 0;                       // The MM+ of a transfer.
    std::vector<ReservationConsumer> Served; // Those whose waiting reservations a receipt has served.
};

struct ItemLabel;

// A line that names the item, without a quantity yet.
TFlowItem LineOfItem(const ItemLabel& item, TId unitId = 0);

// Quantity times price as windows and printouts show it, rounded half away from zero.
TMoney LineValue(const TFlowItem& line);
TMoney LinesValue(const TFlowList& lines);

// A new line that returns all that is still open on the loaded line `source`; `DisposedCount` is its upper limit.
TFlowItem ReturnLine(const TFlowItem& source);

// A correction line that takes back all that is still open on `source`; `DisposedCount` is its (negative) limit.
TFlowItem ReductionLine(const TFlowItem& source);

// The items of the lines, each once.
TDatabaseIdArray ItemIdsOf(const TFlowList& lines);
