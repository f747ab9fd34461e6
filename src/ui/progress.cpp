#include "ui/progress.h"

#include "core/numbers.h"

#include <QPainter>

#include <algorithm>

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
    if (value > m_maxValue)
        value = m_maxValue - 1;
    if (!Change(m_minValue, value))
        return;
    m_value = std::max(m_value, m_minValue);
}

void TProgress::SetMaxValue(int value)
{
    if (value < m_minValue)
        value = m_minValue + 1;
    if (!Change(m_maxValue, value))
        return;
    m_value = std::min(m_value, m_maxValue);
}

void TProgress::SetKind(TProgressKind kind)
{
    Change(m_kind, kind);
}

void TProgress::SetShowText(bool show)
{
    Change(m_showText, show);
}

void TProgress::SetForeColor(const QColor& color)
{
    Change(m_foreColor, color);
}

template <class T>
bool TProgress::Change(T& setting, const T& value)
{
    if (setting == value)
        return false;
    setting = value;
    update();
    return true;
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

    QImage bar(size(), QImage::Format_RGB32);
    bar.fill(palette().base().color());
    QPainter painter(&bar);
    painter.fillRect(FilledRect(), m_foreColor);
    if (!text.isEmpty()) {
        // White text on black, XORed onto the bar: each of its pixels is the inverse of the colour beneath, so it
        // reads over the filled part and the empty one alike. Softened edges would turn into speckles of a third
        // colour.
        QImage lettering(size(), QImage::Format_RGB32);
        lettering.fill(Qt::black);
        QPainter pen(&lettering);
        QFont sharp = font();
        sharp.setStyleStrategy(QFont::NoAntialias);
        pen.setFont(sharp);
        pen.setPen(Qt::white);
        pen.drawText(lettering.rect(), Qt::AlignCenter, text);
        pen.end();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(0, 0, lettering);
    }
    painter.end();
    QPainter(this).drawImage(0, 0, bar);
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
