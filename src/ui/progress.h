// A progress bar whose text stays readable over both its filled and its empty part.
#pragma once

#include "ui/event.h"

#include <QWidget>

enum class TProgressKind { ToRight, ToTop, ToLeft, ToBottom };

class TProgress : public QWidget {
public:
    explicit TProgress(const QString& name);

    int Value() const { return m_value; }
    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int GetPercent() const;
    bool ShowsText() const { return m_showText; }

    // Keeps within the range, and paints at once, so that the bar moves during work that never returns to idle.
    void SetValue(int value);
    void StepBy(int delta = 1);
    void SetMinValue(int value);
    void SetMaxValue(int value);
    void SetKind(TProgressKind kind);
    void SetShowText(bool show);
    void SetForeColor(const QColor& color);

    // May replace the percentage with a text of its own.
    Event<QString&> OnShowText;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores a changed setting and repaints; false when it was the same.
    template <class T>
    bool Change(T& setting, const T& value);
    int Scaled(int full) const;
    QRect FilledRect() const;

    int m_value = 0;
    int m_minValue = 0;
    int m_maxValue = 100;
    TProgressKind m_kind = TProgressKind::ToRight;
    bool m_showText = true;
    QColor m_foreColor{0x00, 0x80, 0x00};
};
