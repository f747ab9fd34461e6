// A consistent change: lock the tables, check, write, and commit all of it or nothing.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

// What a locked write reports when the server breaks a deadlock inside its work.
extern const QString DatabaseBusyText;
// What it reports when the tables it locks have stayed taken by other workstations for so many seconds.
QString DatabaseBusyAfter(qint64 seconds);

namespace SqlDetail {
Result<> RunLocked(const Sql& locks, const std::function<Result<>()>& work);
// The open transaction's slot for a cache of the given type; null outside a LockedWrite that locks tables.
std::shared_ptr<void>* LockedTransactionSlot(const std::type_info& type);
} // namespace SqlDetail

// Runs `work`, which returns a Result, as one transaction under table locks such as "unit write, vocabulary4 D write".
// The list names every table and alias that the work touches; an empty one locks nothing. A table is locked in the
// same mode by every list that names it, under every alias: lists that name one table in two modes refuse each other
// in the server's metadata locks.
//
// A lock refused by a deadlock or a lock wait is asked for again, after a growing random pause, until the tables have
// stayed taken for BusyPatience (core/sql/engine.h); nothing has been written then. A refusal or an exception rolls
// everything back and becomes the result's text, and a deadlock or lock wait inside the work becomes DatabaseBusyText.
// A call inside another joins it and relies on its locks, and its failure fails the outer one too. Other workstations
// wait meanwhile, so the work must not show a dialog or run the event loop.
template <class Work>
std::invoke_result_t<Work> LockedWrite(const Sql& locks, Work work)
{
    std::optional<std::invoke_result_t<Work>> result;
    const Result<> outcome = SqlDetail::RunLocked(locks, [&]() -> Result<> {
        result.emplace(work());
        if (!*result)
            return Refuse(result->error());
        return {};
    });
    if (!outcome)
        return Refuse(outcome.error());
    return std::move(*result);
}

template <class Work>
std::invoke_result_t<Work> LockedWrite(SqlFormat<> locks, Work work)
{
    return LockedWrite(Sql(locks), std::move(work));
}

// Inside a LockedWrite that locks tables, only this transaction changes them, so what it has read of them holds until
// it ends. Returns the transaction's one T for keeping such reads, made empty on first use and dropped when the
// transaction ends; null outside a LockedWrite or inside one that locks nothing. Whoever writes what it keeps must
// keep it up to date.
template <class T>
T* LockedTransactionCache()
{
    std::shared_ptr<void>* slot = SqlDetail::LockedTransactionSlot(typeid(T));
    if (!slot)
        return nullptr;
    if (!*slot)
        *slot = std::make_shared<T>();
    return static_cast<T*>(slot->get());
}

// The list of tables that the open LockedWrite holds on this thread; null outside one, or inside one that locks
// nothing. The tests check what is sent under it against it.
const Sql* HeldLockList();

// Every distinct list that LockedWrite has been given in this process, nested calls included, in the code page. The
// tests check them against each other and against the lists written in the sources.
std::vector<QByteArray> GivenLockLists();
