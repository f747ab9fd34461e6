#include "core/sql/one_moment.h"

#include <QRandomGenerator>

#include <algorithm>

// Without a connection there is nothing to read.
OneMoment::OneMoment(Reads reads)
{
    if (!SqlEngine)
        return;
    if (SqlEngine->IsPinned()) {
        if (reads == Reads::Beside && SqlEngine->InMoment())
            SqlEngine->HoldMoment();
        return;
    }
    SqlEngine->BeginMoment(reads == Reads::Lazily ? TMySqlEngine::Moment::Lazy : TMySqlEngine::Moment::Held);
    m_engine = SqlEngine.get();
}

OneMoment::~OneMoment()
{
    if (m_engine)
        m_engine->EndMoment();
}

bool SqlDetail::IsBusyRefusal(const std::exception& error)
{
    const auto* query = dynamic_cast<const EQuery*>(&error);
    return query && (query->Number == DeadlockError || query->Number == LockWaitTimeoutError);
}

std::chrono::milliseconds SqlDetail::MomentPause(int attempt)
{
    const int longest = std::min(4 << std::min(attempt, 6), 250);
    return std::chrono::milliseconds(QRandomGenerator::global()->bounded(longest / 2, longest + 1));
}

LoneMoment::LoneMoment() : m_engine(Engine())
{
    m_engine.BeginMomentBeside();
    try {
        m_engine.Execute(Sql("savepoint moment"));
    } catch (...) {
        m_engine.EndMoment();
        throw;
    }
}

LoneMoment::~LoneMoment()
{
    m_engine.EndMoment();
}

// A rollback to a savepoint gives up the metadata locks taken since, when the transaction holds no row locks, as a
// read-only one never does.
void LoneMoment::LetGo()
{
    m_engine.Execute(Sql("rollback to savepoint moment"));
}
