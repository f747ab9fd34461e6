// A read that the server answers on a connection of its own while this workstation's connection reads another: two
// long reads that do not need each other's rows take the time of the longer. The read runs on a thread of its own,
// with its own SqlEngine, at the moment of the read that it is part of (core/sql/one_moment.h).
#pragma once

#include "core/sql/engine.h"
#include "core/sql/one_moment.h"
#include "core/types.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <future>
#include <type_traits>
#include <vector>

// The second connection takes its snapshot before ReadBeside returns, while this one holds the moment, so that both
// read the same state. Outside a read of one moment, which no other connection could share, in a lazy one that has
// read without holding the moment, whose snapshot is its own now, inside a locked write, which another connection
// would wait for, or when the server refuses a second connection, the read runs in place as it is asked. Its statements
// are told to this connection's TwinBeforeStatement. Whatever the read raises is raised by get(); a future that nobody
// asks waits for the read as it is destroyed.
template <class Read>
std::future<std::invoke_result_t<Read>> ReadBeside(Read read)
{
    TMySqlEngine& engine = Engine();
    std::unique_ptr<TMySqlEngine> twin = engine.InMoment() && engine.HoldMoment() ? engine.Twin() : nullptr;
    if (!twin)
        return std::async(std::launch::deferred, std::move(read));
    twin->BeginMomentBeside();
    return std::async(std::launch::async, [twin = std::move(twin), read = std::move(read)]() mutable {
        SqlEngine = std::move(twin);
        const auto disconnect = qScopeGuard([] { SqlEngine.reset(); });
        return read();
    });
}

// Reads parts 0 to `parts` - 1 on up to `readers` connections at once, this one among them, and gives what each part
// read in the order of the parts. Each connection takes the next part as it is done with one, so that with more parts
// than readers, parts of unequal size still end together. Once a part fails, no further part is begun. The parts are
// of one moment, that of the read around them, or of their own.
template <class Read>
std::vector<std::invoke_result_t<Read, int>> ReadInParts(int parts, int readers, Read read)
{
    const OneMoment moment;
    std::vector<std::invoke_result_t<Read, int>> rows(std::max(parts, 0));
    std::atomic<int> next = 0;
    const auto readParts = [&] {
        try {
            for (int part = next++; part < parts; part = next++)
                rows[part] = read(part);
        } catch (...) {
            next = parts;
            throw;
        }
    };
    std::vector<std::future<void>> beside;
    for (int reader = 1; reader < std::min(readers, parts); ++reader)
        beside.push_back(ReadBeside(readParts));
    readParts();
    for (std::future<void>& reader : beside)
        reader.get();
    return rows;
}

// Reads the rows of many ids in `parts` parts of as many of the ids each, in their order, as ReadInParts does: `read`
// takes the ids of its part.
template <class Read>
auto ReadIdsInParts(const TDatabaseIdArray& ids, int parts, int readers, Read read)
{
    return ReadInParts(parts, readers, [&](int part) {
        const auto at = [&](int end) { return ids.begin() + qsizetype(ids.size() * end / parts); };
        return read(TDatabaseIdArray(at(part), at(part + 1)));
    });
}

// Reads the rows whose ids lie from `first` to `last` in `parts` parts of that stretch, as ReadInParts does: `read`
// takes the first and last id of its part. A table walked so goes through its key once, whichever rows a part keeps.
template <class Read>
auto ReadStretchInParts(TId first, TId last, int parts, int readers, Read read)
{
    const TId span = last - first + 1;
    return ReadInParts(parts, readers, [&](int part) {
        return read(first + span * part / parts, first + span * (part + 1) / parts - 1);
    });
}
