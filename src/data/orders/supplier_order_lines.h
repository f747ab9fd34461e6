// The lines of a supplier order (`exorderrequest`): as its lines window shows them and its line editor writes them.
// A line's quantities are in the line's own unit, its price per that unit in the order's currency; its reservations
// (`reservationwait` against the order) are in base units.
#pragma once

#include "core/result.h"
#include "data/dictionaries/units.h"
#include "data/items/item_sql.h"

#include <optional>
#include <vector>

// What the lines window heads with: the order, its supplier and its currency.
struct ExOrderLinesHeading {
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    QString AgentCode; // as shown
    QString AgentName;
    QString Contact;
    QString Info;
    QString Address; // as stored: lines parted by CR
    bool Domestic = false;
    TId ValutId = 0; // 0 for the base currency
};

std::optional<ExOrderLinesHeading> GetExOrderLinesHeading(TId exOrderId);

// The supplier and the address for the clipboard: a domestic supplier's three parts (postal code, city, street) as
// street, then postal code and city; any other's lines each indented.
QString ExportedAgentAddress(const QString& stored, bool domestic);

// A row of the lines window. `Item.UnitCode` is that of the line's unit.
struct TExOrderContainData {
    ItemLabel Item;
    TId UnitId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TMoney Price = 0;
    TPercent VatPercent = 0; // the item's own rate; the highest enabled one only for an item without a rate
    Recount Factors;
    QString Sign;
    TQuantity Reserved = 0; // what reservations claim of the line, in the line's unit
    // For the frame of the lines windows: a supplier's price is in the order's currency, without a discount.
    bool UseValut = false;
    TPercent Discount = 0;
    QString VatCode;
};

using TExOrderContainList = std::vector<TExOrderContainData>;

// By item, with the reservations read once for all of them.
TExOrderContainList LoadExOrderLineRows(TId exOrderId);

// Deletes the lines of these items with their reservations against the order; a line of which anything has been
// received stays, without a word.
Result<> DeleteExOrderLines(TId exOrderId, const TDatabaseIdArray& itemIds);

// What the line editor reads of the order.
struct ExOrderLineSetting {
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
};

std::optional<ExOrderLineSetting> GetExOrderLineSetting(TId exOrderId);

// An `exorderrequest` row, keyed by the order and the item.
struct SupplierOrderLine {
    TId OrderId = 0;
    TId ItemId = 0;
    TId UnitId = 0;
    TQuantity Count = 0;
    TMoney Price = 0; // whole hundredths
    TQuantity Done = 0;
};

std::optional<SupplierOrderLine> GetExOrderLine(TId exOrderId, TId itemId);

// An item is ordered once per order.
Result<> InsertExOrderLine(const SupplierOrderLine& line);
// A lowered line cuts its reservations, the lowest priority first, down to what is still to be received; `unit` is
// the conversion of the line's unit, by which that is counted in base units. Raising it leaves them alone.
Result<> UpdateExOrderLine(const SupplierOrderLine& line, Recount unit);
