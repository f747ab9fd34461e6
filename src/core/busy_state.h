// The busy state of the main window: a status text and the wait cursor during long work.
#pragma once

#include <QString>

#include <functional>

void ShowStatus(const QString& text);
void ResetStatus();

// Keeps the busy state on for a scope, whichever way the scope is left.
class BusyState {
public:
    explicit BusyState(const QString& text);
    ~BusyState();
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;
};

// Whoever can show the busy state; without one the calls above do nothing.
void SetBusyStateHandler(std::function<void(bool busy, const QString& text)> handler);
