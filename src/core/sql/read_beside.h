// A read that the server answers on a connection of its own while this workstation's connection reads another: two
// long reads that do not need each other's rows take the time of the longer. The read runs on a thread of its own,
// with its own SqlEngine, and sees what is committed, as every read outside a transaction does.
#pragma once

#include "core/sql/engine.h"

#include <QScopeGuard>

#include <future>
#include <type_traits>

// Inside a locked write, which another connection would wait for, or when the server refuses a second connection, the
// read runs in place as it is asked. Its statements are not told to this connection's BeforeStatement. Whatever the
// read raises is raised by get(); a future that nobody asks waits for the read as it is destroyed.
template <class Read>
std::future<std::invoke_result_t<Read>> ReadBeside(Read read)
{
    const TMySqlEngine& engine = Engine();
    std::unique_ptr<TMySqlEngine> twin = engine.IsPinned() ? nullptr : engine.Twin();
    if (!twin)
        return std::async(std::launch::deferred, std::move(read));
    return std::async(std::launch::async, [twin = std::move(twin), read = std::move(read)]() mutable {
        SqlEngine = std::move(twin);
        const auto disconnect = qScopeGuard([] { SqlEngine.reset(); });
        return read();
    });
}
