#include "ui/edits/date_edit.h"

#include "core/dates.h"
#include "ui/children.h"
#include "ui/colors.h"
#include "ui/containers.h"
#include "ui/edits/edit_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QString DateMask = "0000-00-00;1; ";

// Closes and deletes itself after a pick, Esc or a click elsewhere.
void ShowCalendar(QWidget* edit, QDate date, const std::function<void(QDate)>& picked)
{
    auto* popup = new QFrame(edit, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);

    auto* title = new QLabel("Wybierz datę");
    title->setAlignment(Qt::AlignCenter);
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName("Calendar");
    calendar->setLocale(QLocale::Polish);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setMinimumDate(ToDate(1));
    calendar->setSelectedDate(date);
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(calendar, signal, popup, [popup, picked](QDate day) {
            if (popup->isVisible() && popup->close())
                picked(day);
        });

    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(title);
    layout->addWidget(calendar);
    ShowUnder(*popup, popup->sizeHint(), *edit);
    calendar->setFocus();
}

} // namespace

DateEdit::DateEdit(const QString& name, const DateOptions& options)
    : MaskedInput(name, DateMask, options.Hint, options.ReadOnly,
                  {.Click = options.Click ? options.Click : [this] { OpenCalendar(); }, .Glyph = Icon::Calendar}),
      m_opensCalendar(!options.Click)
{
    if (options.FixedPitch)
        UseFixedPitch(*this);
    DateEdit::SetReadOnly(options.ReadOnly);
    SetValue(options.Value);
    AddRule(this, [this] { ReadCaption(); });
}

void DateEdit::SetValue(TDay value)
{
    m_settled = std::max<TDay>(value, 0);
    const QString shown = Mask().TextOf(FormatDate(m_settled));
    if (shown != text())
        ShowText(shown, 0);
    Store(m_settled);
}

void DateEdit::SetReadOnly(bool readOnly)
{
    MaskedInput::SetReadOnly(readOnly);
    if (m_opensCalendar)
        Button()->setEnabled(!readOnly);
}

void DateEdit::ReadText()
{
    Store(IsComplete() ? std::max<TDay>(ToDay(QDate::fromString(text(), Qt::ISODate)), 0) : 0);
}

void DateEdit::FinishTyping()
{
    if (m_value || IsBlank()) {
        m_settled = m_value;
        return;
    }
    QApplication::beep();
    SetValue(m_settled);
}

bool DateEdit::WantsKey(const QKeyEvent& key) const
{
    return IsEnterOnUnfinishedDate(key) || MaskedInput::WantsKey(key);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterOnUnfinishedDate(*event))
        FinishTyping();
    else
        MaskedInput::keyPressEvent(event);
}

bool DateEdit::IsEnterOnUnfinishedDate(const QKeyEvent& key) const
{
    return IsEnter(key) && IsUnfinished();
}

void DateEdit::Store(TDay value)
{
    const bool changed = std::exchange(m_value, value) != value;
    ShowColor();
    if (changed)
        OnChange();
}

void DateEdit::ShowColor()
{
    const bool isWrong = IsUnfinished() || (!m_value && !isReadOnly() && m_captionIsInvalid);
    if (isWrong != (palette().color(QPalette::Text) == Qt::red))
        SetTextColor(this, isWrong ? QColor(Qt::red) : QColor());
}

// An empty edit is missing a date only where its caption says that something is missing.
void DateEdit::ReadCaption()
{
    m_captionIsInvalid = false;
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* caption = dynamic_cast<TGroupCaption*>(above)) {
            if (!std::exchange(m_marksCaption, true))
                caption->ValidOnlyWhile([edit = QPointer(this)] { return !edit || !edit->IsUnfinished(); });
            m_captionIsInvalid = !caption->IsValid();
            break;
        }
    }
    ShowColor();
}

void DateEdit::OpenCalendar()
{
    setFocus();
    ShowCalendar(this, ToDate(m_value ? m_value : Today()), [this](QDate date) {
        SetValue(ToDay(date));
        OnAcceptDate();
    });
}

bool HoldsUnfinishedDate(const QWidget* root)
{
    // A dialog opened over the window may be its child, but its dates are its own.
    return std::ranges::any_of(ChildrenOfType<DateEdit>(root), [root](const DateEdit* edit) {
        return edit->IsUnfinished() && edit->window() == root->window();
    });
}
