// A one-shot delay, as before the reload that follows a change of filter.
#pragma once

#include <QTimer>

#include <functional>

class Timer : public QTimer {
public:
    // The timer belongs to the widget, and stops when the widget's window closes.
    Timer(QWidget* owner, std::function<void()> run);

    // Starts the delay anew.
    void Start(int milliseconds);
    void Stop();
    bool IsPending() const;
    // Runs a pending timer now.
    void Flush();
    // While this holds the timer does not run but stays pending, and looks again a moment later: a reload waits so
    // for a filter that is still being typed.
    void WaitWhile(std::function<bool()> condition) { m_waits = std::move(condition); }

private:
    void Fire();

    std::function<void()> m_run;
    std::function<bool()> m_waits;
};
