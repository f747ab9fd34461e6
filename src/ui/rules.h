// Rules keep a window's look in step with its state: what is enabled, visible or valid. They are applied again after
// every event, command, timer and change of focus, so a window never has to do it. A rule is cheap and changes no data.
#pragma once

#include <functional>

class QWidget;

using Predicate = std::function<bool()>;

// The rule lives as long as the widget and is applied while the widget's window is on the screen.
void AddRule(QWidget* owner, std::function<void()> apply);
void EnableWhen(QWidget* widget, Predicate condition);
void ShowWhen(QWidget* widget, Predicate condition);

// Applies the rules of the widget's window at once.
void ApplyRules(const QWidget* widget);

// Applies the rules of all shown windows as soon as the program is idle.
void ScheduleRules();
