#include "data/production/shift_rules.h"

#include <algorithm>
#include <map>
#include <tuple>

qint64 IntervalMinutesBetween(TSeconds start, TSeconds end)
{
    return MinutesOf(TimeOfDayOf(end) - TimeOfDayOf(start));
}

TId NextBreakFlowId(const TPRList& pending)
{
    TId lowest = 0;
    for (const TPRItem& entry : pending)
        lowest = std::min(lowest, entry.Id);
    return lowest - 1;
}

int FindPendingOperation(const TPRList& pending, const TPRItem& chosen)
{
    for (int index = 0; index < std::ssize(pending); ++index) {
        const TPRItem& entry = pending[index];
        if (entry.RowKind != NewOperation)
            continue;
        if (chosen.RequestId > 0 ? entry.RequestId == chosen.RequestId : entry.RequestId == 0 && entry.Id == chosen.Id)
            return index;
    }
    return -1;
}

TPRList ShownShiftRows(const TPRList& registered, const TPRList& pending)
{
    TPRList shown = registered;
    std::vector<bool> linked(pending.size(), false);
    for (TPRItem& row : shown) {
        row.RowIndex = -1;
        for (int index = 0; index < std::ssize(pending); ++index) {
            const TPRItem& entry = pending[index];
            if (entry.RowKind != Amendment || entry.Id != row.Id || entry.RequestId != row.RequestId)
                continue;
            row.RowIndex = index;
            row.EmployerTime = entry.EmployerTime;
            row.DefectCount = entry.DefectCount;
            row.EngineId = entry.EngineId;
            row.EngineCode = entry.EngineCode;
            row.EngineName = entry.EngineName;
            row.DefectId = entry.DefectId;
            row.DefectCode = entry.DefectCode;
            row.DefectName = entry.DefectName;
            linked[index] = true;
        }
    }
    for (int index = 0; index < std::ssize(pending); ++index) {
        // An amendment belongs to its interval's row; without it, it waits for registration unseen.
        if (linked[index] || pending[index].RowKind == Amendment)
            continue;
        shown.push_back(pending[index]);
        shown.back().RowIndex = index;
    }
    return shown;
}

bool IsPartialEmployerRow(const TPRItem& row, qint64 intervalMinutes)
{
    return row.Pmr == PmrEmployer && row.EmployerTime != intervalMinutes * 60;
}

IntervalSums SumInterval(const TPRList& shown, qint64 intervalMinutes)
{
    IntervalSums sums;
    for (const TPRItem& row : shown) {
        sums.Entered += MinutesOf(row.EmployerTime);
        sums.Blocked = sums.Blocked || IsPartialEmployerRow(row, intervalMinutes);
    }
    sums.Left = intervalMinutes - sums.Entered;
    return sums;
}

TMoney ShiftWorkPrice(const TPRItem& line, TMoney workerRate)
{
    if (workerRate > 0)
        return workerRate;
    return line.UnitTime > 0 ? (3600 * line.Price + line.UnitTime / 2) / line.UnitTime : line.Price;
}

ShiftReport BuildShiftReport(const TPRList& bookings)
{
    ShiftReport report;
    std::map<TSeconds, TSeconds> slots;
    for (const TPRItem& line : bookings) {
        slots.try_emplace(line.TimeStart, line.Time);
        report.Total += line.EmployerTime;
    }
    for (const auto& [start, time] : slots)
        report.Slots.push_back({start, time});
    const auto slotOf = [&](TSeconds start) { return int(std::distance(slots.begin(), slots.find(start))); };
    const auto keyOf = [](const TPRItem& line) {
        return std::tie(line.EngineId, line.CommisionId, line.StepText, line.VocabularyId);
    };
    for (const TPRItem& line : bookings) {
        if (report.Rows.empty() || keyOf(report.Rows.back().Line) != keyOf(line)) {
            ShiftReportRow row{.Line = line, .SlotTimes = std::vector<TSeconds>(slots.size(), 0)};
            row.Line.Count = 0;
            row.Line.EmployerTime = 0;
            report.Rows.push_back(std::move(row));
        }
        ShiftReportRow& row = report.Rows.back();
        row.Line.Count += line.Count;
        row.Line.EmployerTime += line.EmployerTime;
        row.SlotTimes[slotOf(line.TimeStart)] += line.EmployerTime;
    }
    return report;
}
