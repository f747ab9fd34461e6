#include "core/sql/locked_write.h"

#include "core/sql/engine.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>

#include <chrono>
#include <map>
#include <thread>
#include <typeindex>

const QString DatabaseBusyText = "Baza danych jest zajęta przez inne stanowisko - spróbuj ponownie";

namespace {

using Work = std::function<Result<>()>;

constexpr int DeadlockError = 1213;
constexpr int LockWaitTimeoutError = 1205;
// The first try included. A deadlock is broken at once, and the other workstation is done within milliseconds.
constexpr int LockAttempts = 3;

struct Transaction {
    std::optional<QString> NestedFailure;
    const Sql* Locks = nullptr; // while they are held
    std::map<std::type_index, std::shared_ptr<void>> Caches;
};

thread_local Transaction* OpenTransaction = nullptr;

struct LockListRegistry {
    QMutex Mutex;
    QSet<QByteArray> Lists;
};

LockListRegistry& Registry()
{
    static LockListRegistry registry;
    return registry;
}

void Record(const Sql& locks)
{
    LockListRegistry& registry = Registry();
    const QMutexLocker locker(&registry.Mutex);
    registry.Lists.insert(locks.Bytes());
}

bool IsBusy(const EQuery& error)
{
    return error.Number == DeadlockError || error.Number == LockWaitTimeoutError;
}

Result<> Attempt(const Work& work)
{
    try {
        return work();
    } catch (const EQuery& error) {
        return Refuse(IsBusy(error) ? DatabaseBusyText : ErrorText(error));
    } catch (const std::exception& error) {
        return Refuse(ErrorText(error));
    }
}

Result<> RunNested(const Work& work)
{
    Result<> result = Attempt(work);
    if (!result && !OpenTransaction->NestedFailure)
        OpenTransaction->NestedFailure = result.error();
    return result;
}

// Nothing has been written while the lock is refused, so it can be asked for again. The pause is random, so that two
// workstations that refused each other do not meet again at once. Nothing is held yet either, so a lost connection is
// replaced.
void LockTables(TMySqlEngine& engine, const Sql& locks)
{
    for (int attempt = 1;; ++attempt) {
        try {
            engine.Execute(Sql("lock tables %s", locks), TMySqlEngine::Retry::Always);
            return;
        } catch (const EQuery& error) {
            if (!IsBusy(error) || attempt == LockAttempts)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(5, 30 * attempt)));
    }
}

// "start transaction" would drop the table locks, and "unlock tables" commits: hence autocommit, which the engine turns
// off before the first write and on again to commit (TMySqlEngine::BeginTransaction). Once committed, giving the locks
// up cannot undo anything, and a connection that fails at it is dropped, which gives them up too.
Result<> RunOutermost(const Sql& locks, const Work& work)
{
    TMySqlEngine& engine = Engine();
    const bool underLocks = !locks.IsEmpty();
    if (underLocks)
        LockTables(engine, locks);

    Transaction transaction;
    bool committed = false;
    const auto close = qScopeGuard([&] {
        OpenTransaction = nullptr;
        if (committed)
            return;
        engine.ForgetTransaction();
        engine.CleanUp(Sql("rollback"));
        if (underLocks)
            engine.CleanUp(Sql("unlock tables"));
        engine.CleanUp(Sql("set autocommit=1"));
    });
    engine.BeginTransaction(underLocks);
    const PinnedSession pinned(engine);
    OpenTransaction = &transaction;
    if (underLocks)
        transaction.Locks = &locks;

    if (Result<> result = work(); !result)
        return result;
    if (transaction.NestedFailure)
        return Refuse(*transaction.NestedFailure);
    engine.CommitTransaction();
    committed = true;
    if (underLocks)
        engine.CleanUp(Sql("unlock tables"));
    return {};
}

} // namespace

Result<> SqlDetail::RunLocked(const Sql& locks, const Work& work)
{
    if (!locks.IsEmpty())
        Record(locks);
    return OpenTransaction ? RunNested(work) : Attempt([&] { return RunOutermost(locks, work); });
}

std::shared_ptr<void>* SqlDetail::LockedTransactionSlot(const std::type_info& type)
{
    return OpenTransaction && OpenTransaction->Locks ? &OpenTransaction->Caches[type] : nullptr;
}

const Sql* HeldLockList()
{
    return OpenTransaction ? OpenTransaction->Locks : nullptr;
}

std::vector<QByteArray> GivenLockLists()
{
    LockListRegistry& registry = Registry();
    const QMutexLocker locker(&registry.Mutex);
    return {registry.Lists.begin(), registry.Lists.end()};
}
