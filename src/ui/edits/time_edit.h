// A time of day and a length of time, both in seconds. Up and Down step the part at the caret.
#pragma once

#include "core/types.h"
#include "ui/edits/mask_edit.h"

struct TimeOptions {
    TSeconds Value = 0;
    // Shows seconds after the hours and minutes.
    bool Seconds = false;
    bool ReadOnly = false;
    QString Hint;
};

// A part typed too large counts as its highest value, and is shown so when the edit is left.
class TimeEdit : public MaskedInput {
public:
    explicit TimeEdit(const QString& name, const TimeOptions& options = {});

    TSeconds Value() const { return m_value; }
    // Kept as it is, also where it is longer or finer than can be typed.
    void SetValue(TSeconds value);

protected:
    TimeEdit(const QString& name, const TimeOptions& options, int hourCount);

private:
    void ReadText() override;
    void FinishTyping() override;
    void keyPressEvent(QKeyEvent* event) override;
    void ShowValue();
    void Step(int direction);

    TSeconds m_value = 0;
    int m_hourCount;
    int m_partCount;
};

// Hours up to 99, minutes and seconds.
class DurationEdit : public TimeEdit {
public:
    explicit DurationEdit(const QString& name, const TimeOptions& options = {});
};
