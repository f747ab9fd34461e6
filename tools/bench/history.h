// Fills a new database with a long history, by bulk inserts that obey the ledger's invariants.
#pragma once

#include "core/types.h"

// Every item is valued by FIFO. In each round it is received (10 at the price 10 + round) and then issued, on documents
// of five lines spread over the year. What is left lies in lots of 10.
struct History {
    qint64 Goods = 0; // in the trade warehouse, with the ids from 1
    qint64 Materials = 0;
    qint64 Products = 0; // each with a technology card
    qint64 Rounds = 0;
    qint64 Issued = 8; // of each round's 10
    qint64 ProductionOrders = 0;
    qint64 CustomerOrders = 0;   // of ten goods each; a quarter closed by hand, a fifth with a reservation
    qint64 SupplierOrders = 0;   // of five materials each, and as many requests for offers of ten
    qint64 OperationLines = 0;   // planned on the production orders' cards, nearly all of them executed
    qint64 ProductionChains = 0; // of five orders each, the semi-product of one issued to the next; the last one sold
    qint64 ComplaintOrders = 0;  // of a product each, taken in, sent to repair and, two in three, back
    bool Invoiced = false;       // every issue of the rounds has its invoice
    qint64 PurchaseInvoices = 0; // of two lines each, a third of them settled by a payment; a tenth as many WNT
    qint64 Payments = 0; // of a cash box and a bank account in turn, settling sales invoices; the last one 200 invoices

    qint64 Items() const { return Goods + Materials + Products; }
};

// 100,000 lines; five open lots of each item.
inline constexpr History SmallHistory{.Goods = 2'000, .Rounds = 25};
// 1,000,000 lines, 100,000 invoices, 50,000 purchase invoices, 20,000 customer orders, 20,000 supplier orders,
// 500,000 planned operations and 200,000 payments; as many open lots of each item as the small history has; 300
// chains of production five orders deep; 120,500 batches (each product's PW and half the materials' deliveries), 1,900
// waste receipts, 950 rejects, 9,500 defective and 4,750 extra work records, and 1,000 complaints.
inline constexpr History LargeHistory{.Goods = 20'000,
                                      .Materials = 20'000,
                                      .Products = 10'000,
                                      .Rounds = 10,
                                      .Issued = 5,
                                      .ProductionOrders = 20'000,
                                      .CustomerOrders = 20'000,
                                      .SupplierOrders = 20'000,
                                      .OperationLines = 500'000,
                                      .ProductionChains = 300,
                                      .ComplaintOrders = 1'000,
                                      .Invoiced = true,
                                      .PurchaseInvoices = 50'000,
                                      .Payments = 200'000};

// Supplies and buys.
inline constexpr TId FirstContractorId = 1;

// Raises when the result breaks an invariant.
void FillHistory(const History& history);
