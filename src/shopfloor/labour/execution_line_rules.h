// The rules of the dialog that books one executed operation, without its widgets: how the count, the good and the
// defective detail-operations follow each other, how the work time, its start and its stop follow the count and one
// another, which rate the work is paid at, and when the line may be saved.
#pragma once

#include "data/production/labour_documents.h"

#include <optional>

inline constexpr TSeconds SecondsPerDay = 86'400;

class ExecutionLine {
public:
    // Takes the line as the caller prepared it. A line without a known length gets the norm time of its count; one
    // without a known start stops at `now`, the time of day.
    void Load(const TPRItem& line, TSeconds now);

    // The user's changes. A change that alters the count sets the work time to the norm of the new count; one that
    // leaves it, the work time that was entered.
    void SetCount(TQuantity count);
    void SetGood(TQuantity good);
    void SetDefective(TQuantity defective);
    void SetRealised(TQuantity realised);
    void SetWorkTime(TSeconds seconds);
    void SetStart(TSeconds timeOfDay);
    void SetStop(TSeconds timeOfDay);
    // With the clocks shown, the start and the stop set the work time between them.
    void SetClocks(bool shown) { m_clocks = shown; }
    void SetItem(TId id) { m_itemId = id; }
    void SetEmployer(TId id, bool hasOperation, TMoney rate);
    void AcceptEmployer(bool accepted) { m_accepted = accepted; }
    void SetEngine(TId id, TMoney rate);
    void SetDefect(TId id) { m_defectId = id; }
    // Sets the count to what is still to be done.
    void TakeRemaining() { SetCount(m_remaining); }

    TId ItemId() const { return m_itemId; }
    TQuantity Count() const { return m_count; }
    TQuantity Remaining() const { return m_remaining; }
    TQuantity Good() const { return m_good; }
    TQuantity Defective() const { return m_defective; }
    TQuantity Total() const { return m_good + m_defective; }
    TSeconds NormTime() const;
    TSeconds WorkTime() const { return m_work; }
    TSeconds Start() const { return m_start; }
    TSeconds Stop() const { return m_stop; }
    // In thousandths of the unit: hours of an operation measured in hours. Only for a unit of time.
    TQuantity Realised() const;
    bool HasUnitTime() const { return m_unitTime > 0; }
    bool Clocks() const { return m_clocks; }
    bool NoMul() const { return m_noMul; }
    TMoney Rate() const;
    TId EmployerId() const { return m_employerId; }
    TId DefectId() const { return m_defectId; }

    // The day's totals with this line, from those without it; none without the resource or the caller's total.
    std::optional<TSeconds> EmployerDayTime(std::optional<TSeconds> others) const;
    std::optional<TSeconds> EngineDayTime(std::optional<TSeconds> others) const;

    // What each caption requires.
    bool ItemValid() const { return m_itemId > 0; }
    bool CountValid() const { return m_count > 0 && m_count <= m_remaining; }
    bool TotalValid() const { return Total() > 0; }
    bool DefectiveValid() const { return m_defective >= 0 && m_good >= 0; }
    // A defect code is asked for while there are defective pieces, and emptied when there are none.
    bool DefectEnabled() const { return m_defective != 0; }
    bool DefectValid() const { return !DefectEnabled() || m_defectId > 0; }
    bool EmployerValid() const { return m_employerId > 0 && (m_employerFits || m_accepted); }
    bool EmployerMayBeAccepted() const { return m_employerId > 0 && !m_employerFits; }
    bool Accepted() const { return m_accepted; }
    // The work of one line fits into its day.
    bool WorkTimeValid() const;
    bool CanSave() const;

    // Writes the booked figures into the line; names and codes are the caller's.
    void SaveTo(TPRItem& line) const;

private:
    TQuantity DetailOperationsOf(TQuantity count) const;
    TQuantity CountOf(TQuantity detailOperations) const;
    void CountChanged(TQuantity count);
    void FollowWorkTime();
    int Raise() { return ++m_lastRank; }

    TId m_itemId = 0;
    qint64 m_nominator = 1;
    qint64 m_denominator = 1;
    TSeconds m_unitTime = 0;
    TQuantity m_remaining = 0;
    TMoney m_price = 0;
    int m_pmr = PmrEmployer;
    bool m_noMul = false;

    TQuantity m_count = 0;
    TQuantity m_good = 0;
    TQuantity m_defective = 0;
    TId m_defectId = 0;

    TSeconds m_work = 0;
    TSeconds m_start = 0;
    TSeconds m_stop = 0;
    // The more recently a time was set by the user, the higher its rank; the lowest one follows the others.
    int m_startRank = 0;
    int m_workRank = 0;
    int m_stopRank = 0;
    int m_lastRank = 3;
    bool m_clocks = false;

    TId m_employerId = 0;
    bool m_employerFits = false;
    bool m_accepted = false;
    TMoney m_employerRate = 0;
    TId m_engineId = 0;
    TMoney m_engineRate = 0;
};
