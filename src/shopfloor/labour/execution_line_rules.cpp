#include "shopfloor/labour/execution_line_rules.h"

#include "core/input_limits.h"
#include "core/numbers.h"
#include "data/production/labour_rules.h"

namespace {

// Times of day wrap at midnight; a length of work does not.
TSeconds TimeOfDay(TSeconds seconds)
{
    return (seconds % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
}

} // namespace

void ExecutionLine::Load(const TPRItem& line, TSeconds now)
{
    m_itemId = line.VocabularyId;
    m_nominator = std::max<qint64>(line.OprNominator, 1);
    m_denominator = std::max<qint64>(line.OprDenominator, 1);
    m_unitTime = line.UnitTime;
    m_remaining = line.DisposedCount;
    m_price = line.Price;
    m_pmr = line.Pmr;
    m_noMul = line.NoMul;
    m_defectId = line.DefectId;

    m_count = line.Count;
    m_defective = MulDiv(m_nominator, line.DefectCount, m_denominator);
    m_good = DetailOperationsOf(m_count) - m_defective;

    if (line.Time >= 0) {
        m_start = TimeOfDay(line.TimeStart);
        m_work = line.Time;
        m_stop = TimeOfDay(m_start + m_work);
        m_startRank = 3, m_workRank = 2, m_stopRank = 1;
    } else if (line.TimeStart > 0) {
        m_start = TimeOfDay(line.TimeStart);
        m_work = NormTime();
        m_stop = TimeOfDay(m_start + m_work);
        m_startRank = 3, m_workRank = 1, m_stopRank = 2;
    } else {
        m_work = NormTime();
        m_stop = TimeOfDay(now);
        m_start = TimeOfDay(m_stop - m_work);
        m_startRank = 1, m_workRank = 2, m_stopRank = 3;
    }
    m_lastRank = 3;
}

TQuantity ExecutionLine::DetailOperationsOf(TQuantity count) const
{
    return MulDiv(m_nominator, count, m_denominator);
}

TQuantity ExecutionLine::CountOf(TQuantity detailOperations) const
{
    return MulDiv(m_denominator, detailOperations, m_nominator);
}

TSeconds ExecutionLine::NormTime() const
{
    return ::WorkTime(m_count, m_unitTime);
}

TQuantity ExecutionLine::Realised() const
{
    return m_unitTime > 0 ? MulDiv(m_work, 1000, m_unitTime) : 0;
}

void ExecutionLine::CountChanged(TQuantity count)
{
    if (count == m_count)
        return;
    m_count = count;
    m_work = NormTime();
    m_workRank = Raise();
    FollowWorkTime();
}

void ExecutionLine::SetCount(TQuantity count)
{
    CountChanged(count);
    m_good = DetailOperationsOf(m_count) - m_defective;
}

void ExecutionLine::SetGood(TQuantity good)
{
    m_good = good;
    CountChanged(CountOf(Total()));
}

void ExecutionLine::SetDefective(TQuantity defective)
{
    if (m_noMul)
        return;
    m_defective = defective;
    if (m_defective == 0)
        m_defectId = 0;
    CountChanged(CountOf(Total()));
}

void ExecutionLine::SetRealised(TQuantity realised)
{
    if (m_unitTime <= 0)
        return;
    SetWorkTime(::WorkTime(realised, m_unitTime));
}

void ExecutionLine::SetWorkTime(TSeconds seconds)
{
    m_work = std::max<TSeconds>(seconds, 0);
    m_workRank = Raise();
    FollowWorkTime();
}

void ExecutionLine::FollowWorkTime()
{
    if (m_startRank < m_stopRank)
        m_start = TimeOfDay(m_stop - m_work);
    else
        m_stop = TimeOfDay(m_start + m_work);
}

void ExecutionLine::SetStart(TSeconds timeOfDay)
{
    m_start = TimeOfDay(timeOfDay);
    if (m_clocks && m_workRank < m_stopRank)
        m_work = TimeOfDay(m_stop - m_start);
    else
        m_stop = TimeOfDay(m_start + m_work);
    m_startRank = Raise();
}

void ExecutionLine::SetStop(TSeconds timeOfDay)
{
    m_stop = TimeOfDay(timeOfDay);
    if (m_clocks && m_workRank < m_startRank)
        m_work = TimeOfDay(m_stop - m_start);
    else
        m_start = TimeOfDay(m_stop - m_work);
    m_stopRank = Raise();
}

void ExecutionLine::SetEmployer(TId id, bool hasOperation, TMoney rate)
{
    m_employerId = id;
    m_employerFits = id > 0 && hasOperation;
    m_employerRate = rate;
    if (id == 0)
        m_accepted = false;
}

void ExecutionLine::SetEngine(TId id, TMoney rate)
{
    m_engineId = id;
    m_engineRate = rate;
}

TMoney ExecutionLine::Rate() const
{
    const TMoney own = (m_pmr & PmrEmployer) ? m_employerRate : m_engineRate;
    if (own > 0)
        return own;
    return m_unitTime > 0 ? MulDiv(3600, m_price, m_unitTime) : m_price;
}

std::optional<TSeconds> ExecutionLine::EmployerDayTime(std::optional<TSeconds> others) const
{
    if (!others || m_employerId == 0)
        return std::nullopt;
    return *others + ((m_pmr & PmrEmployer) ? m_work : 0);
}

std::optional<TSeconds> ExecutionLine::EngineDayTime(std::optional<TSeconds> others) const
{
    if (!others || m_engineId == 0)
        return std::nullopt;
    return *others + m_work;
}

bool ExecutionLine::WorkTimeValid() const
{
    return InputLimits::ExecutedWorkTime.Holds(m_work);
}

bool ExecutionLine::CanSave() const
{
    return ItemValid() && CountValid() && EmployerValid() && DefectiveValid() && DefectValid() && WorkTimeValid();
}

void ExecutionLine::SaveTo(TPRItem& line) const
{
    line.VocabularyId = m_itemId;
    line.Count = m_count;
    line.EmployerId = m_employerId;
    line.DefectCount = MulDiv(m_denominator, m_defective, m_nominator);
    line.DefectId = DefectEnabled() ? m_defectId : 0;
    line.TimeStart = m_start;
    line.Time = m_work;
    line.WorkPrice = Rate();
}
