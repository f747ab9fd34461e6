// Opening a window past the rights gate. The gate is asked for the class's RequiredRights first, so a refused window is
// never built and reads nothing. The arguments are those of the window's constructor.
#pragma once

#include "ui/rights_gate.h"
#include "ui/window.h"

#include <memory>
#include <typeinfo>

// The window, not yet shown; null when refused.
template <class W, class... Args>
std::unique_ptr<W> BuildWindow(Args&&... args)
{
    return TACheckRights::Check(W::RequiredRights) ? std::make_unique<W>(std::forward<Args>(args)...) : nullptr;
}

// Shows the window modally. When it was closed with OK it is handed back, for its results to be read; else null.
template <class W, class... Args>
std::unique_ptr<W> RunModal(Args&&... args)
{
    auto window = BuildWindow<W>(std::forward<Args>(args)...);
    return window && window->ShowModal() ? std::move(window) : nullptr;
}

// Runs an editor modally and gives the id of its Record, once that is saved.
template <class W, class... Args>
std::optional<TId> RunEditor(Args&&... args)
{
    const auto editor = RunModal<W>(std::forward<Args>(args)...);
    return editor ? std::optional(editor->Record.Id) : std::nullopt;
}

// Brings the one modeless window of the class to the front, building it when there is none; null when refused.
template <class W, class... Args>
W* ShowSingle(Args&&... args)
{
    return static_cast<W*>(
        ShowSingleWindow(typeid(W).name(), [&] { return BuildWindow<W>(std::forward<Args>(args)...); }));
}

// The one modeless window of the class, built hidden when there is none, without asking the user anything: null when
// the user's rights do not open it.
template <class W, class... Args>
W* KeepSingle(Args&&... args)
{
    return static_cast<W*>(KeepSingleWindow(typeid(W).name(), [&]() -> std::unique_ptr<Window> {
        if (!TACheckRights::HasRights(W::RequiredRights))
            return nullptr;
        return std::make_unique<W>(std::forward<Args>(args)...);
    }));
}

// Null when it is not open.
template <class W>
W* FindSingle()
{
    return static_cast<W*>(FindSingleWindow(typeid(W).name()));
}
