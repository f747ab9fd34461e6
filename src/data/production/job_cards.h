// The arithmetic of the foreman's job cards, without SQL: the rows of a day in a work centre from what was executed
// on it, what is still planned and the assignments not yet registered, with the loads that those assignments add.
#pragma once

#include "data/dictionaries/work_load.h"
#include "data/production/labour_documents.h"

// The kinds of the rows of the job-card panel.
inline constexpr int ExecutedRow = 0;
inline constexpr int ToAssignRow = 1;
inline constexpr int AssignedRow = 2;

// The time that an executed line not yet registered adds to its employee's day, and to its machine's.
TSeconds AssignedEmployerTime(const TPRItem& line);
TSeconds AssignedEngineTime(const TPRItem& line);
// Adds `sign` × the line's times to the pending loads of its employee and machine, as their flags say.
void AddAssignedLoad(TChargeNodeList& employers, TChargeNodeList& engines, const TPRItem& line, int sign);

struct JobCardRows {
    TPRList Rows;
    TSeconds Executed = 0; // the time booked on the day
    TSeconds Waiting = 0;  // the norm time of what is still to assign
    TSeconds Assigned = 0; // the time of the assignments
};

// `executed` are the day's RPN lines, `planned` the open PPN lines with their open amount as `Count`. Each
// assignment's remaining amount (`DisposedCount`) becomes its own `Count` plus what its PPN line still has
// unassigned; a PPN line with something unassigned is a row to assign. Assigned rows carry their index in
// `RowIndex` and the mark 1 when the assignments of their PPN line take more than it has, 2 when they leave some.
JobCardRows BuildJobCardRows(const TPRList& executed, const TPRList& planned, TPRList& assignments);
