#include "data/production/job_cards.h"

#include "data/production/labour_arithmetic.h"

#include <algorithm>

namespace {

TChargeNodeItem* LoadOf(TChargeNodeList& loads, TId id)
{
    const auto found = std::ranges::lower_bound(loads, id, {}, &TChargeNodeItem::Id);
    return found != loads.end() && found->Id == id ? &*found : nullptr;
}

// Lines outside the card are marked, as on the planning board.
int OutsideCardMark(const TPRItem& line)
{
    return line.RequestId == 0 ? 1 : 0;
}

} // namespace

TSeconds AssignedEmployerTime(const TPRItem& line)
{
    return line.Pmr == (PmrEmployer | PmrEngine) ? line.EmployerTime + line.Time : line.Time;
}

TSeconds AssignedEngineTime(const TPRItem& line)
{
    return line.Time;
}

void AddAssignedLoad(TChargeNodeList& employers, TChargeNodeList& engines, const TPRItem& line, int sign)
{
    if (LoadsEmployer(line.Pmr)) {
        if (TChargeNodeItem* load = LoadOf(employers, line.EmployerId))
            load->Pending += sign * AssignedEmployerTime(line);
    }
    if (LoadsEngine(line.Pmr)) {
        if (TChargeNodeItem* load = LoadOf(engines, line.EngineId))
            load->Pending += sign * AssignedEngineTime(line);
    }
}

JobCardRows BuildJobCardRows(const TPRList& executed, const TPRList& planned, TPRList& assignments)
{
    JobCardRows result;
    for (TPRItem row : executed) {
        row.RowKind = ExecutedRow;
        row.DisposedCount = 0;
        row.PlanState = OutsideCardMark(row);
        result.Executed += row.Time;
        result.Rows.push_back(std::move(row));
    }
    for (const TPRItem& line : planned) {
        TQuantity unassigned = line.Count;
        for (const TPRItem& assignment : assignments) {
            if (assignment.Id == line.Id)
                unassigned -= assignment.Count;
        }
        for (TPRItem& assignment : assignments) {
            if (assignment.Id == line.Id)
                assignment.DisposedCount = assignment.Count + unassigned;
        }
        if (unassigned <= 0)
            continue;
        TPRItem row = line;
        row.RowKind = ToAssignRow;
        row.Count = 0;
        row.DisposedCount = unassigned;
        row.TimeStart = 0;
        row.Time = 0;
        row.EmployerTime = 0;
        row.DefectId = 0;
        row.DefectCount = 0;
        row.PlanState = OutsideCardMark(row);
        result.Waiting += WorkTime(unassigned, row.UnitTime);
        result.Rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        TPRItem row = assignments[i];
        const TQuantity balance = row.DisposedCount - row.Count;
        row.RowKind = AssignedRow;
        row.RowIndex = int(i);
        row.DisposedCount = 0;
        row.PlanState = balance < 0 ? 1 : balance > 0 ? 2 : 0;
        result.Assigned += row.Time;
        result.Rows.push_back(std::move(row));
    }
    return result;
}
