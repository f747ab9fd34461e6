#include "ui/rules.h"

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

struct Rule {
    QPointer<QWidget> Owner;
    std::function<void()> Apply;
    bool HasFailed = false;
};

std::vector<std::shared_ptr<Rule>> rules;
bool scheduled = false;
bool applying = false;

// Only a rule's first failure is passed on: closing the message about it applies the rule again.
void ApplyRule(Rule& rule)
{
    try {
        rule.Apply();
    } catch (const std::exception&) {
        if (!std::exchange(rule.HasFailed, true))
            throw;
    }
}

void ApplyRulesOf(const std::function<bool(const QWidget* window)>& isWanted)
{
    const QScopedValueRollback guard(applying, true);
    std::erase_if(rules, [](const auto& rule) { return !rule->Owner; });
    // A rule may build widgets, which bring rules of their own.
    for (const auto& rule : std::vector(rules)) {
        if (rule->Owner && isWanted(rule->Owner->window()))
            ApplyRule(*rule);
    }
}

} // namespace

void AddRule(QWidget* owner, std::function<void()> apply)
{
    rules.push_back(std::make_shared<Rule>(owner, std::move(apply)));
    ScheduleRules();
}

void EnableWhen(QWidget* widget, Predicate condition)
{
    AddRule(widget, [=] { widget->setEnabled(condition()); });
}

void ShowWhen(QWidget* widget, Predicate condition)
{
    AddRule(widget, [=] { widget->setVisible(condition()); });
}

void ApplyRules(const QWidget* widget)
{
    ApplyRulesOf([wanted = widget->window()](const QWidget* window) { return window == wanted; });
}

void ScheduleRules()
{
    if (scheduled || applying || !qApp)
        return;
    scheduled = true;
    const auto apply = [] {
        scheduled = false;
        ApplyRulesOf([](const QWidget* window) { return window->isVisible(); });
    };
    QMetaObject::invokeMethod(qApp, apply, Qt::QueuedConnection);
}
