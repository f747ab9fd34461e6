#include "ui/timer.h"

#include "ui/message_dialog.h"
#include "ui/rules.h"

Timer::Timer(QWidget* owner, std::function<void()> run) : QTimer(owner), m_run(std::move(run))
{
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::Start(int milliseconds)
{
    start(milliseconds);
}

void Timer::Stop()
{
    stop();
}

bool Timer::IsPending() const
{
    return isActive();
}

void Timer::Flush()
{
    if (IsPending())
        Fire();
}

void Timer::Fire()
{
    constexpr int LookAgainMs = 300;
    if (m_waits && m_waits()) {
        start(LookAgainMs);
        return;
    }
    Stop();
    RunGuarded(m_run);
    ScheduleRules();
}
