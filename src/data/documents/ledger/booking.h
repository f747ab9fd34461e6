// Books a document in memory: everything that its registration is going to write.
#pragma once

#include "core/result.h"
#include "data/documents/ledger/movements.h"
#include "data/orders/order_counters.h"

#include <map>
#include <set>
#include <vector>

// A `commisioncontent` row: `Count` of the row stands for `CardCount` of the card line.
struct CardLink {
    TId FlowId = 0;
    TId RequestId = 0;
    TQuantity CardCount = 0;
    TQuantity Count = 0;
};

// An `ordercontent` row.
struct SaleLink {
    TId FlowId = 0;
    TId OrderId = 0;
    SaleTerms Terms;
};

struct Booking {
    std::vector<FlowRow> Rows;
    std::vector<StockLot> Lots;
    std::vector<StockPortion> Portions;
    std::map<TId, SourceRow> Sources; // Those whose open quantities have changed.
    std::map<TId, TMoney> RecordPrices;

    std::vector<CardLink> CardLinks;
    std::vector<SaleLink> SaleLinks;
    TDatabaseIdArray PurchaseRows; // The rows taken from the supplier order.

    Quantities CardDone; // Changes, by card line.
    Quantities CardWaste;
    OrderDoneChanges OrderDone;
    std::set<TId> SupplierOrders; // Whose lines must be counted anew.
    std::set<TId> SaleDocuments;  // The WZ and SU whose invoice may no longer match them.

    ReservationRows Reservations;
    std::set<ReservationConsumer> Served;
};

// Checks the entry against the facts and books it, without SQL. A transfer's MM+ gets the id that follows the
// document's.
Result<Booking> BookEntry(const LedgerEntry& entry, const LedgerFacts& facts);

// Writes all but the document's header, with one statement per table and sort of change.
void WriteBooking(const LedgerEntry& entry, const LedgerFacts& facts, const Booking& booking);
