// The arithmetic of a production order and its card, apart from the database.
#pragma once

#include "data/technology/cards.h"

#include <map>

// A line of an order's card, with how far it has got. For labour, Realised and Remaining count pieces worked on.
struct CommisionRequestRow {
    LimitContentRow Content;
    TQuantity Done = 0; // issued less returned; of labour, planned
    TQuantity DoneWaste = 0;
    TQuantity Sourced = 0;  // reserved on supplier and production orders
    TQuantity Reserved = 0; // in warehouses; of labour, planned and not yet done
    TQuantity Realised = 0;
    TQuantity Remaining = 0;
};
using CommisionRequestRows = std::vector<CommisionRequestRow>;

// What is reserved of one item for the order.
struct ItemReservations {
    TId ItemId = 0;
    TQuantity InStock = 0;
    TQuantity Waiting = 0;
};

// Work booked on a labour line, with the ratio of pieces to the line's unit.
struct LabourExecution {
    TId RequestId = 0;
    TQuantity Count = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
};

// Sets the four amounts from the norms and Done alone.
void StartProgress(CommisionRequestRows& lines, TQuantity orderCount);
// Gives each material line, in turn, what it still needs of its item: from stock first, then from what is awaited.
void DealReservations(CommisionRequestRows& lines, const std::vector<ItemReservations>& reservations);
void ApplyExecutions(CommisionRequestRows& lines, const std::vector<LabourExecution>& executions);

struct ReservedOutput {
    TId Id = 0;
    TQuantity Count = 0;
};

// The new quantities, by id, of the reservations that no longer fit; the earlier ones are served first.
std::map<TId, TQuantity> TrimReservedOutput(const std::vector<ReservedOutput>& reservations, TQuantity output);

// The quantity rounded to whole units and raised to whole runs of a coupling.
TQuantity RoundUpToRuns(TQuantity count, qint64 multiplicity);
