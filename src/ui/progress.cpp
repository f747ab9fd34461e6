#include "ui/progress.h"

#include "core/numbers.h"

#include <QPainter>

#include <algorithm>
#include <tuple>

TProgress::TProgress(const QString& name)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TProgress::GetPercent() const
{
    return m_minValue == m_maxValue ? 100 : Scaled(100);
}

void TProgress::SetValue(int value)
{
    const auto shown = std::pair(GetPercent(), FilledRect());
    m_value = std::clamp(value, m_minValue, m_maxValue);
    if (shown != std::pair(GetPercent(), FilledRect()))
        repaint();
}

void TProgress::StepBy(int delta)
{
    SetValue(m_value + delta);
}

void TProgress::SetMinValue(int value)
{
    m_minValue = value > m_maxValue ? m_maxValue - 1 : value;
    m_value = std::max(m_value, m_minValue);
    update();
}

void TProgress::SetMaxValue(int value)
{
    m_maxValue = value < m_minValue ? m_minValue + 1 : value;
    m_value = std::min(m_value, m_maxValue);
    update();
}

void TProgress::SetKind(TProgressKind kind)
{
    m_kind = kind;
    update();
}

void TProgress::SetShowText(bool show)
{
    m_showText = show;
    update();
}

void TProgress::SetForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

QSize TProgress::sizeHint() const
{
    return {150, 21};
}

void TProgress::paintEvent(QPaintEvent*)
{
    QString text = m_showText ? QString("%1%").arg(GetPercent()) : QString();
    if (m_showText && OnShowText)
        OnShowText(text);

    // The colours change places under the text: it is in the bar's colour over the empty part, and in the empty
    // part's colour over the bar.
    const QColor empty = palette().base().color();
    QPainter painter(this);
    for (const auto& [area, color, pen] :
         {std::tuple(rect(), empty, m_foreColor), {FilledRect(), m_foreColor, empty}}) {
        painter.setClipRect(area);
        painter.fillRect(area, color);
        painter.setPen(pen);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }
}

int TProgress::Scaled(int full) const
{
    const qint64 range = qint64{m_maxValue} - m_minValue;
    return range == 0 ? 0 : static_cast<int>(MulDiv(full, qint64{m_value} - m_minValue, range));
}

QRect TProgress::FilledRect() const
{
    const int across = Scaled(width());
    const int down = Scaled(height());
    switch (m_kind) {
    case TProgressKind::ToRight:
        return {0, 0, across, height()};
    case TProgressKind::ToLeft:
        return {width() - across, 0, across, height()};
    case TProgressKind::ToTop:
        return {0, height() - down, width(), down};
    case TProgressKind::ToBottom:
        return {0, 0, width(), down};
    }
    return {};
}
