// A date that can be empty, typed over a mask or picked from a calendar (the button, or F2).
#pragma once

#include "core/types.h"
#include "ui/edits/mask_edit.h"

struct DateOptions {
    TDay Value = 0;
    bool ReadOnly = false;
    QString Hint;
    // Shown in the fixed-pitch font, where the dates of a form stand in columns.
    bool FixedPitch = false;
    // What the button does in place of opening the calendar.
    std::function<void()> Click;
};

// The text is red while it is no date, but an empty edit is red only while its caption is invalid: an empty date may
// well be optional. A text that is no date also makes the caption invalid, so that nothing runs on a date half typed,
// which would read as none. Leaving such a text, or pressing Enter on it, brings the earlier date back.
class DateEdit : public MaskedInput {
public:
    explicit DateEdit(const QString& name, const DateOptions& options = {});

    // 0 while the text is no date.
    TDay Value() const { return m_value; }
    // The text is neither empty nor a date, as while a date is being typed.
    bool IsUnfinished() const { return !m_value && !IsBlank(); }
    void SetValue(TDay value);
    void SetReadOnly(bool readOnly) override;

    // A day was picked in the calendar and is the value now.
    Event<> OnAcceptDate;

private:
    void ReadText() override;
    void FinishTyping() override;
    bool WantsKey(const QKeyEvent& key) const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool IsEnterOnUnfinishedDate(const QKeyEvent& key) const;
    void Store(TDay value);
    void ShowColor();
    void ReadCaption();
    void OpenCalendar();

    TDay m_value = 0;
    // The value before the typing now under way.
    TDay m_settled = 0;
    bool m_captionIsInvalid = false;
    bool m_marksCaption = false;
    bool m_opensCalendar;
};

// Some date edit inside `root` holds a text that is no date: what reads the dates there must wait.
bool HoldsUnfinishedDate(const QWidget* root);
