#include "core/sql/locked_write.h"

#include "core/sql/engine.h"
#include "core/sql/one_moment.h"

#include <QMutex>
#include <QScopeGuard>
#include <QSet>

#include <chrono>
#include <map>
#include <typeindex>

const QString DatabaseBusyText = "Baza danych jest zajęta przez inne stanowisko - spróbuj ponownie";

QString DatabaseBusyAfter(qint64 seconds)
{
    // A no-break space keeps the seconds with their unit when the message wraps.
    return QString("Baza danych jest zajęta przez inne stanowisko (czekano %1\u00a0s) - spróbuj ponownie").arg(seconds);
}

namespace {

using Work = std::function<Result<>()>;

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

// Nothing is held yet, so the engine asks for a refused lock again for BusyPatience, and a lost connection is replaced.
// A lock still refused then has been waited for at least that long, which the refusal says. The moment table comes
// first, so that nothing is committed while a read of one moment runs (core/sql/one_moment.h).
void LockTables(TMySqlEngine& engine, const Sql& locks)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        engine.Execute(Sql("lock tables %s write,%s", Sql::Trusted(MomentTable), locks), TMySqlEngine::Retry::Always);
    } catch (const EQuery& error) {
        if (!IsBusy(error))
            throw;
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
        throw Error(DatabaseBusyAfter(waited.count()));
    }
}

// "start transaction" would drop the table locks, and "unlock tables" commits: hence autocommit, which the engine turns
// off before the first write and on again to commit (TMySqlEngine::BeginTransaction). Once committed, giving the locks
// up cannot undo anything, and a connection that fails at it is dropped, which gives them up too.
Result<> RunOutermost(const Sql& locks, const Work& work)
{
    TMySqlEngine& engine = Engine();
    if (engine.InMoment())
        throw Error("a locked write inside a read of one moment");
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
