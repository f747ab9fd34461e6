// The purchase list of the supplier-order generator: what is still to be bought of each item once the ticked
// production orders, the minimum stock levels, the pending supplier orders and the free stock are weighed, and what
// each line orders from its supplier.
#pragma once

#include "core/types.h"

#include <QString>

#include <vector>

// One line of the list. `Count` is in the item's base unit; `Price`, `MinValue` and `DivValue` are in the purchase
// unit, of which one is `Nominator` / `Denominator` base units.
struct PurchaseLine {
    TId VocabularyId = 0;
    TId AgentId = 0; // 0 while no supplier is chosen
    TId ValutId = 0;
    TId UnitId = 0;
    TId BaseUnitId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    qint64 Nominator = 1;
    qint64 Denominator = 1;
    TQuantity MinValue = 1;
    TQuantity DivValue = 1;
    QString Code;
    QString Name;
    QString AgentCode;
    QString ValutCode;
    QString UnitCode;
    QString BaseUnitCode;
    bool UseKwant = true; // the supplier's minimum and pack apply

    bool operator==(const PurchaseLine&) const = default;
};

using PurchaseList = std::vector<PurchaseLine>;

// The need in purchase units, rounded half away from zero, as every supplier line converts it.
TQuantity ConvertedQuantity(const PurchaseLine& line);
// What the line orders: the converted need, raised to the minimum and then to a whole number of packs while the
// supplier's terms apply.
TQuantity ComputeOrderQuantity(const PurchaseLine& line);
// The ordered quantity at the line's price, in ten-thousandths of its currency.
TMoney OrderedValue(const PurchaseLine& line);

// Whether each line names the same supplier and item as another one: an order holds each item once.
std::vector<bool> DuplicateLines(const PurchaseList& lines);
// Not empty and without duplicates.
bool CanGenerate(const PurchaseList& lines);

// The orders that "Generuj" writes: one for each supplier, in the order of its first line, in that line's currency.
struct ProposedOrderLine {
    TId VocabularyId = 0;
    TQuantity Count = 0; // in the purchase unit
    TMoney Price = 0;
    TId UnitId = 0;

    bool operator==(const ProposedOrderLine&) const = default;
};

struct ProposedOrder {
    TId AgentId = 0;
    TId ValutId = 0;
    std::vector<ProposedOrderLine> Lines;

    bool operator==(const ProposedOrder&) const = default;
};

std::vector<ProposedOrder> ProposeOrders(const PurchaseList& lines);
// What stays on the list once the orders are written: the lines without a supplier that still need something.
PurchaseList LinesLeftAfterOrders(const PurchaseList& lines);

// What the netting reads, each table summed on its own so that no sum is multiplied by the rows of another.
struct ItemQuantity {
    TId VocabularyId = 0;
    TQuantity Count = 0;
};

// A pending supplier order's line: still to come `Count` − `Done` of its unit, one of which is `Nominator` /
// `Denominator` base units, less the reservations that already wait on it in the base unit.
struct PendingSupplyLine {
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    qint64 Nominator = 1;
    qint64 Denominator = 1;
    TQuantity Reserved = 0;
};

struct PurchaseFacts {
    std::vector<ItemQuantity> Required; // of the ticked production orders, still to be issued
    std::vector<ItemQuantity> Reserved; // for those orders, from stock or from a coming delivery
    std::vector<ItemQuantity> Minimums; // summed over the warehouses that count, in whole base units
    std::vector<PendingSupplyLine> Pending;
    std::vector<ItemQuantity> FreeStock;
};

// What is missing of each item, in the order in which the items first come among the requirements and then the
// minimums; only items that still miss something. Every figure is in thousandths of the base unit.
std::vector<ItemQuantity> NetPurchaseNeeds(const PurchaseFacts& facts);
