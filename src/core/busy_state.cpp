#include "core/busy_state.h"

namespace {

std::function<void(bool, const QString&)> busyStateHandler;

} // namespace

void ShowStatus(const QString& text)
{
    if (busyStateHandler)
        busyStateHandler(true, text);
}

void ResetStatus()
{
    if (busyStateHandler)
        busyStateHandler(false, {});
}

BusyState::BusyState(const QString& text)
{
    ShowStatus(text);
}

BusyState::~BusyState()
{
    ResetStatus();
}

void SetBusyStateHandler(std::function<void(bool, const QString&)> handler)
{
    busyStateHandler = std::move(handler);
}
