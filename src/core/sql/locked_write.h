// A consistent change: lock the tables, check, write, and commit all of it or nothing.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"

#include <functional>
#include <optional>

namespace SqlDetail {
Result<> RunLocked(const Sql& locks, const std::function<Result<>()>& work);
}

// Runs `work`, which returns a Result, as one transaction under table locks such as "unit write, vocabulary4 D read".
// The list names every table and alias that the work touches; an empty one locks nothing.
//
// A refusal or an exception rolls everything back and becomes the result's text. A call inside another joins it and
// relies on its locks, and its failure fails the outer one too. Other workstations wait meanwhile, so the work must
// not show a dialog or run the event loop.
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
