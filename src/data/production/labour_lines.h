// Reads labour lines: the planned lines of PPN documents, the executed lines of RPN documents, and the production
// orders that the planning boards head them with. The boards read only what is still open.
#pragma once

#include "core/sql/statement.h"
#include "core/types.h"
#include "data/dictionaries/work_load.h"
#include "data/production/labour_arithmetic.h"
#include "data/production/labour_documents.h"

#include <optional>
#include <vector>

// The condition on `flow F` of the planned lines still open: PPN lines refer to no other line, and what an RPN
// realises is taken off them. It follows the key on these columns, so that no executed history is read.
Sql OpenPlannedLines();

// The time planned and not yet executed of every production worker and of every machine.
struct PlannedLoads {
    TChargeNodeList Employers;
    TChargeNodeList Engines;
};

// The machines' loads are read on a connection of their own beside the workers', as both walk the same open lines.
PlannedLoads LoadPlannedLoads();

// Which lines of a document: its own lines as registered, or the lines of the document and of its corrections that
// are still open for realisation, or that still stand after the corrections.
enum class TLabourLines { Own, Disposed, Actual };

// Which planned lines a worker sees beside his own: those of others and those of nobody, each only of the operations
// he may do (all of them when the list is empty). At least one of the three is asked for.
struct WorkerAssignment {
    TId EmployerId = 0;
    TDatabaseIdArray Operations;
    bool Mine = true;
    bool Others = false;
    bool Unassigned = false;
};

// A document's lines when `DocumentId` is given; otherwise the open planned lines of open orders, narrowed by the
// other fields.
struct PlannedLineFilter {
    TId DocumentId = 0;
    TLabourLines Lines = TLabourLines::Own;
    std::vector<TId> CommisionIds; // only these orders, when not empty
    TId CommisionId = 0;           // only this order
    TDay EndDate = 0;              // only orders due on or before it
    WorkCentre Centre;
    bool ClosedOrdersToo = false;
    std::optional<TId> EmployerId; // only the lines planned for this employee; 0 for those planned for none
    std::optional<WorkerAssignment> Worker;
    // Open lines carry what stands of them as `Count`, and what is open as `DisposedCount`.
    bool Standing = false;
};

// Each line with its order and document, card line, operation data, unit time, employee, machine and reason code,
// and the time it was started (`StartStamp`); ordered by line. Open lines carry their open amount as `Count`,
// documents' lines `DisposedCount` as well.
TPRList LoadPlannedOperationList(const PlannedLineFilter& filter);

// A document's lines when `DocumentId` is given; otherwise what still stands of the RPN lines of documents dated
// `Day` in the work centre.
struct ExecutedLineFilter {
    TId DocumentId = 0;
    TLabourLines Lines = TLabourLines::Own;
    TDay Day = 0;
    WorkCentre Centre;
    TId EmployerId = 0; // only the lines of this employee
};

// The same for the lines of an RPN, with their work records: start, times, rate, defects, shift and break. A day's
// lines carry what still stands of them as `Count`.
TPRList LoadExecutedOperationList(const ExecutedLineFilter& filter);

struct CardOperationFilter {
    std::vector<TId> CommisionIds;
    int LastStep = 1000; // card steps up to this one
    WorkCentre Centre;
};

// The operation lines of the orders' cards that are still open, as lines to plan, by order and step: `Count` and
// `DisposedCount` are what the card still has open (`Count` − `Done`), `EmployerCount` the employee's share of it, the
// norm ratio that of the card, the price the operation's own, and `Id` the operation item.
TPRList LoadCardOperationsOf(const CardOperationFilter& filter);

// A production order as the planning boards head its lines with.
struct PlanningOrder {
    TId Id = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TDay EndDate = 0;
    TSeconds InProgress = 0; // the time of its planned lines not yet executed
    TSeconds Unplanned = 0;  // the time of its card operations not yet planned
    bool HasWork = false;    // something is left to plan or to execute
    QString Number;
    QString Info;
    QString ProductCode;
    QString ProductName;
};

// The open orders that have a product, in id order. `Always` are read whatever the other fields say, with all their
// operations in the sums; the others are narrowed by one order, or else by the end date, and by the work centre.
struct OrderCaptionFilter {
    std::vector<TId> Always;
    TId CommisionId = 0;
    TDay EndDate = 0;
    WorkCentre Centre;
};

std::vector<PlanningOrder> LoadPlanningOrders(const OrderCaptionFilter& filter);
// The captions alone of the given orders, open or closed, in id order.
std::vector<PlanningOrder> LoadOrderCaptions(const std::vector<TId>& ids);

// The work centres of the operations of open orders' cards: each first level, first two levels and all three, in
// code order and numbered from 1. The text is the filter ("AA", "AA-BB", "AA-BB-CC"), the long text the level's name.
LookupList LoadOpenOperationGroups();
