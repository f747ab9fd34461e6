// What a control tells its window: `EName->OnChange += [this] { ... };`
#pragma once

#include "ui/rules.h"

#include <functional>
#include <vector>

template <typename... Args>
class Event {
public:
    // A handler takes all of the event's arguments, or none. It must not die before the event does.
    template <typename Handler>
    void operator+=(Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            m_handlers.emplace_back(std::move(handler));
        else
            m_handlers.emplace_back([handler = std::move(handler)](Args...) mutable { handler(); });
    }

    // Runs the handlers in the order they were added.
    void operator()(Args... args) const
    {
        ScheduleRules();
        // A handler may add another, so the loop runs over a copy.
        for (const auto& handler : std::vector(m_handlers))
            handler(args...);
    }

    explicit operator bool() const { return !m_handlers.empty(); }

private:
    std::vector<std::function<void(Args...)>> m_handlers;
};
