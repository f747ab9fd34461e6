#include "data/production/shift_bookings.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/employees.h"
#include "data/documents/register.h"
#include "data/production/labour_lines.h"
#include "data/production/operation_times.h"
#include "data/technology/card_lines.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

struct BookedRow {
    TId FlowId = 0;
    TId CommisionId = 0;
    TId RequestId = 0;
    TId EngineId = 0;
    TId VocabularyId = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    bool NoMul = false;
    int Pmr = 0;
    TSeconds TimeStart = 0;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    TQuantity Count = 0;
    int Weight = 0;
    int Ext = 0;
    QString Name;
    QString BreakName;
    QString EngineCode;
    QString EngineName;
    TQuantity DefectCount = 0;
    TId DefectId = 0;
    QString DefectCode;
    QString DefectName;
    TId BreakId = 0;
    TMoney WorkPrice = 0;
};

// The operations through their RPN lines of the day, and the breaks of the day, as two indexed halves.
TPRList LoadBooked(const ShiftKey& key, const Sql& where, const Sql& order)
{
    const Sql columns("select P.FlowId,P.CommisionId,P.RequestId,P.EngineId,ifnull(F.VocabularyId,0),P.OprNominator,"
                      "P.OprDenominator,P.NoMul,P.Pmr,P.TimeStart,P.Time,P.EmployerTime,ifnull(F.ActualCount,0),"
                      "ifnull(R.Weight,0),ifnull(R.Ext,0),ifnull(D.Name,''),ifnull(K.Name,''),ifnull(E.Code,''),"
                      "ifnull(E.Name,''),P.DefectCount,P.DefectId,ifnull(T.Code,''),ifnull(T.Name,''),P.BreakId,"
                      "P.WorkPrice from operationout P ");
    const Sql joins(" left join engine E on E.Id=P.EngineId left join commisionrequest R on R.Id=P.RequestId"
                    " left join breakcode K on K.Id=P.BreakId left join vocabulary4 D on D.Id=F.VocabularyId"
                    " left join defect T on T.Id=P.DefectId");
    const Sql select = columns +
                       Sql("join flow F on F.Id=P.FlowId join document Q on Q.Id=F.DocumentId%s where "
                           "P.EmployerId=%d and P.Shift=%d and Q.DocDate=%d and F.ActualCount>0%s",
                           joins, key.EmployerId, key.Shift, key.Day, where) +
                       Sql(" union all ") + columns +
                       Sql("left join flow F on F.Id=0%s where P.EmployerId=%d and P.Shift=%d and P.CommisionId=0 "
                           "and P.RequestId=%d%s",
                           joins, key.EmployerId, key.Shift, -key.Day, where) +
                       order;
    TPRList lines;
    for (const BookedRow& row : SelectAll<BookedRow>(select)) {
        TPRItem line{.Id = row.FlowId,
                     .CommisionId = row.CommisionId,
                     .RequestId = std::max<TId>(row.RequestId, 0),
                     .VocabularyId = row.VocabularyId,
                     .EmployerId = key.EmployerId,
                     .EngineId = row.EngineId,
                     .DefectId = row.DefectId,
                     .BreakId = row.BreakId,
                     .OprNominator = row.OprNominator,
                     .OprDenominator = row.OprDenominator,
                     .Count = row.Count,
                     .DefectCount = row.DefectCount,
                     .WorkPrice = row.WorkPrice,
                     .Name = row.VocabularyId > 0 ? row.Name : row.BreakName,
                     .EngineCode = row.EngineCode,
                     .EngineName = row.EngineName,
                     .StepText = row.RequestId > 0 ? FormatStep(row.Weight, row.Ext) : QString(),
                     .TimeStart = row.TimeStart,
                     .Time = row.Time,
                     .EmployerTime = row.EmployerTime,
                     .DefectCode = row.DefectCode,
                     .DefectName = row.DefectName,
                     .Pmr = row.Pmr,
                     .NoMul = row.NoMul,
                     .Shift = key.Shift,
                     .RowKind = Registered};
        lines.push_back(line);
    }
    return lines;
}

// The ledger's tables, and those that the terminal's reads name under their aliases.
Sql ShiftTables()
{
    return LedgerTables() + Sql(",operationout P write,flow F write,document Q write,engine E write,"
                                "commisionrequest R write,breakcode K write,defect T write");
}

// The break of a new interval and the defects of amended rows, which another workstation may have deleted since the
// terminal offered them; a new operation's defect is checked with its document.
Result<> CheckReasons(const ShiftBooking& booking)
{
    TDatabaseIdArray breaks;
    TDatabaseIdArray defects;
    for (const TPRItem& entry : booking.Entries) {
        if (entry.RowKind == NewBreak && booking.NewInterval && entry.BreakId > 0)
            breaks.push_back(entry.BreakId);
        if (entry.RowKind == Amendment)
            defects.push_back(entry.DefectId);
    }
    if (!breaks.empty() && SelectValue("select count(*) from breakcode K where K.Id in (%s)", breaks) == 0)
        return Refuse("Kod przerwy został skasowany");
    if (!AllRowsExist("defect", defects))
        return Refuse(DefectDeletedText);
    return {};
}

} // namespace

ShiftState LoadShiftState(const ShiftKey& key)
{
    return ReadAtOneMoment([&] {
        std::map<TSeconds, TSeconds> intervals;
        for (const TPRItem& row : LoadBooked(key, Sql(""), Sql("")))
            intervals.try_emplace(row.TimeStart, row.Time);
        ShiftState state;
        for (const auto& [start, time] : intervals)
            state.Intervals.push_back({start, time});
        // The start stays unwrapped, so that a night shift goes on past midnight.
        state.NewStart =
            FindEmployerOperationEnd({key.EmployerId, key.Shift, key.Day, true, std::numeric_limits<int>::max()});
        return state;
    });
}

TPRList LoadIntervalRows(const ShiftKey& key, TSeconds start)
{
    return LoadBooked(key, Sql(" and P.TimeStart=%d", start), Sql(" order by 1,3"));
}

TPRList LoadShiftBookings(const ShiftKey& key)
{
    // Columns 4, 2, 14, 15, 5 and 10: machine, order, step, operation, start.
    return LoadBooked(key, Sql(""), Sql(" order by 4,2,14,15,5,10"));
}

TId FindContinuedEngine(const ShiftKey& key, TSeconds timeOfDay, TId vocabularyId)
{
    return SelectValue<TId>(
        "select P.EngineId from operationout P join flow F on F.Id=P.FlowId join document Q on Q.Id=F.DocumentId "
        "where P.EmployerId=%d and P.Shift=%d and (P.TimeStart+P.Time)%%86400=%d and F.VocabularyId=%d "
        "and Q.DocDate=%d limit 1",
        key.EmployerId, key.Shift, timeOfDay, vocabularyId, key.Day);
}

TPRList LoadTerminalOperations(TId employerId, TId commisionId)
{
    if (employerId <= 0)
        return {};
    TPRList lines = LoadPlannedOperationList({.CommisionId = commisionId, .EmployerId = employerId});
    const TDatabaseIdArray allowed = LoadEmployerOperations(employerId);
    const std::set<TId> can(allowed.begin(), allowed.end());
    for (const TPRItem& line : LoadPlannedOperationList({.CommisionId = commisionId, .EmployerId = TId(0)}))
        if (can.empty() || can.contains(line.VocabularyId))
            lines.push_back(line);
    std::ranges::sort(lines, {}, &TPRItem::Id);
    for (TPRItem& line : lines) {
        line.DisposedCount = line.Count;
        line.Count = 0;
        line.DefectCount = 0;
        line.DefectId = 0;
        line.WorkPrice = 0;
        line.TimeStart = 0;
        line.Time = 0;
        line.RowKind = NewOperation;
    }
    return lines;
}

Result<std::vector<TId>> RegisterShiftInterval(const ShiftBooking& booking)
{
    const ShiftKey& key = booking.Key;
    if (booking.Entries.empty())
        return std::vector<TId>{};
    // An interval holds operations or one break, which takes the whole of it.
    if (booking.NewInterval &&
        std::ranges::count(booking.Entries, NewBreak, [](const TPRItem& entry) { return entry.RowKind; }) > 1)
        return Refuse("W jednym interwale może być tylko jedna przerwa");
    const TMoney rate = GetEmployerRate(key.EmployerId);
    return LockedWrite(ShiftTables(), [&]() -> Result<std::vector<TId>> {
        if (booking.NewInterval && FindEmployerOperationEnd({key.EmployerId, key.Shift, key.Day, true,
                                                             std::numeric_limits<int>::max()}) != booking.Start)
            return Refuse("Zmienił się czas startu");
        OrThrow(CheckReasons(booking));
        std::map<TId, TPRList> byOrder;
        for (TPRItem entry : booking.Entries) {
            entry.TimeStart = booking.Start;
            entry.Time = booking.Time;
            entry.Shift = key.Shift;
            entry.EmployerId = key.EmployerId;
            switch (entry.RowKind) {
            case Amendment:
                Execute("update operationout set EngineId=%d, DefectId=%d, DefectCount=%d, EmployerTime=%d where "
                        "FlowId=%d and RequestId=%d",
                        entry.EngineId, entry.DefectId, entry.DefectCount, entry.EmployerTime, entry.Id,
                        entry.RequestId);
                break;
            case NewBreak:
                if (booking.NewInterval)
                    Execute("insert into operationout set RequestId=%d, EmployerId=%d, BreakId=%d, TimeStart=%d, "
                            "Time=%d, EmployerTime=%d, Shift=%d, Pmr=1, OprNominator=1, OprDenominator=1",
                            -key.Day, key.EmployerId, entry.BreakId, booking.Start, booking.Time, booking.Time,
                            key.Shift);
                break;
            case NewOperation:
                entry.WorkPrice = ShiftWorkPrice(entry, rate);
                byOrder[entry.CommisionId].push_back(entry);
                break;
            default:
                break;
            }
        }
        std::vector<TId> registered;
        for (const auto& [commisionId, lines] : byOrder)
            registered.push_back(OrThrow(RegisterRR({.DocType = TDocType::RPN,
                                                     .StockId = booking.StockId,
                                                     .DocDate = key.Day,
                                                     .CommisionId = commisionId,
                                                     .Lines = lines})));
        return registered;
    });
}

Result<> DeleteShiftInterval(const ShiftKey& key, TSeconds start)
{
    return LockedWrite(ShiftTables(), [&]() -> Result<> {
        const TSeconds last = SelectValue<TSeconds>(
            "select max(P.TimeStart) from operationout P left join flow F on F.Id=P.FlowId left join document Q on "
            "Q.Id=F.DocumentId where P.EmployerId=%d and P.Shift=%d and ((Q.DocDate=%d and F.ActualCount>0) or "
            "(P.CommisionId=0 and P.RequestId=%d))",
            key.EmployerId, key.Shift, key.Day, -key.Day);
        if (last != start)
            return Refuse("Można usunąć tylko ostatni interwał");
        const std::vector<TId> lines = SelectAll<TId>(
            "select P.FlowId from operationout P join flow F on F.Id=P.FlowId join document Q on "
            "Q.Id=F.DocumentId where P.EmployerId=%d and P.Shift=%d and P.TimeStart=%d and Q.DocDate=%d and "
            "F.ActualCount>0",
            key.EmployerId, key.Shift, start, key.Day);
        const std::vector<TId> documents =
            lines.empty() ? std::vector<TId>{}
                          : SelectAll<TId>("select distinct DocumentId from flow where Id in (%s) order by 1", lines);
        // The corrections come first: refused, they leave the interval as it was.
        OrThrow(CancelRRDocuments(documents));
        Execute("delete from operationout where EmployerId=%d and Shift=%d and TimeStart=%d and CommisionId=0 and "
                "RequestId=%d",
                key.EmployerId, key.Shift, start, -key.Day);
        if (!lines.empty())
            Execute("delete from operationout where FlowId in (%s) and EmployerId=%d and TimeStart=%d", lines,
                    key.EmployerId, start);
        return {};
    });
}
