#include "core/sql/locked_write.h"

#include "core/sql/engine.h"

#include <QScopeGuard>

namespace {

using Work = std::function<Result<>()>;

struct Transaction {
    std::optional<QString> NestedFailure;
};

thread_local Transaction* OpenTransaction = nullptr;

Result<> Attempt(const Work& work)
{
    try {
        return work();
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

// "start transaction" would drop the table locks, and "unlock tables" commits: hence autocommit and this order.
Result<> RunOutermost(const Sql& locks, const Work& work)
{
    TMySqlEngine& engine = Engine();
    engine.Execute(Sql("set autocommit=0"), TMySqlEngine::Retry::Always);

    const PinnedSession pinned(engine);
    Transaction transaction;
    OpenTransaction = &transaction;
    bool committed = false;
    const auto close = qScopeGuard([&] {
        OpenTransaction = nullptr;
        if (!committed)
            engine.CleanUp(Sql("rollback"));
        engine.CleanUp(Sql("unlock tables"));
        engine.CleanUp(Sql("set autocommit=1"));
    });

    if (!locks.IsEmpty())
        engine.Execute(Sql("lock tables %s", locks));
    if (Result<> result = work(); !result)
        return result;
    if (transaction.NestedFailure)
        return Refuse(*transaction.NestedFailure);
    engine.Execute(Sql("commit"));
    committed = true;
    return {};
}

} // namespace

Result<> SqlDetail::RunLocked(const Sql& locks, const Work& work)
{
    return OpenTransaction ? RunNested(work) : Attempt([&] { return RunOutermost(locks, work); });
}
