#include "ui/edits/time_edit.h"

#include <QKeyEvent>

#include <array>

namespace {

constexpr std::array<TSeconds, 3> PartSeconds{3600, 60, 1};
constexpr int PartRange = 60;
// Two digits and a colon.
constexpr int PartWidth = 3;
constexpr int HoursInDay = 24;
constexpr int HoursInDuration = 100;

TimeOptions WithSeconds(TimeOptions options)
{
    options.Seconds = true;
    return options;
}

} // namespace

TimeEdit::TimeEdit(const QString& name, const TimeOptions& options) : TimeEdit(name, options, HoursInDay) {}

TimeEdit::TimeEdit(const QString& name, const TimeOptions& options, int hourCount)
    : MaskedInput(name, options.Seconds ? "99:99:99;1;0" : "99:99;1;0", options.Hint, options.ReadOnly, {}),
      m_hourCount(hourCount), m_partCount(options.Seconds ? 3 : 2)
{
    SetValue(options.Value);
}

void TimeEdit::SetValue(TSeconds value)
{
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    OnChange();
}

void TimeEdit::ReadText()
{
    TSeconds value = 0;
    for (int part = 0; part < m_partCount; ++part) {
        const int highest = (part == 0 ? m_hourCount : PartRange) - 1;
        value += std::min(text().section(':', part, part).toInt(), highest) * PartSeconds[part];
    }
    if (std::exchange(m_value, value) != value)
        OnChange();
}

void TimeEdit::FinishTyping()
{
    ShowValue();
}

void TimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
        Step(event->key() == Qt::Key_Up ? 1 : -1);
    else
        MaskedInput::keyPressEvent(event);
}

void TimeEdit::ShowValue()
{
    QStringList parts;
    for (int part = 0; part < m_partCount; ++part) {
        const TSeconds count = std::max<TSeconds>(m_value, 0) / PartSeconds[part];
        parts << QString::number(part == 0 ? count : count % PartRange).rightJustified(2, '0');
    }
    ShowText(parts.join(':'), cursorPosition());
}

void TimeEdit::Step(int direction)
{
    const int part = std::min(cursorPosition() / PartWidth, m_partCount - 1);
    const TSeconds cycle = m_hourCount * PartSeconds[0];
    SetValue((m_value + direction * PartSeconds[part] + cycle) % cycle);
    OnTyped();
}

DurationEdit::DurationEdit(const QString& name, const TimeOptions& options)
    : TimeEdit(name, WithSeconds(options), HoursInDuration)
{
}
