#include "analysis/charts/month_chart.h"

#include "core/numbers.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor TitleColor = Qt::blue;
const QColor FootColor = QColor(0, 128, 0);
const QColor LegendGround = QColor(0xFF, 0xFF, 0xA8);
const QColor MarkGround = QColor(0xFF, 0xFF, 0xE1);
const QColor AverageColor = QColor(0, 160, 0);
const QColor BarLight = QColor(150, 180, 255);
const QColor BarDark = QColor(0, 0, 220);

QFont ArialOf(double pixels, bool bold = false)
{
    QFont font("Arial");
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// "1 234": the values of the axis and of the marks, in whole units.
QString WholeUnits(qint64 thousandths)
{
    return FormatFixed(thousandths, 3, 0);
}

// A round step between the axis's values, at least one unit, for about six of them over the range.
qint64 AxisStep(qint64 range)
{
    const double raw = std::max(1.0, range / 1000.0 / 6);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    return static_cast<qint64>(step) * 1000;
}

struct Scale {
    qint64 Low = 0;
    qint64 High = 1000;
    qint64 Step = 1000;
};

Scale ScaleOf(const MonthSeries& series)
{
    qint64 low = 0;
    qint64 high = 0;
    for (const MonthBar& bar : series.Bars)
        if (bar.Value) {
            low = std::min(low, *bar.Value);
            high = std::max(high, *bar.Value);
        }
    if (series.Average)
        high = std::max(high, *series.Average);
    if (high == low)
        high = low + 1000;
    // Room above the highest bar for its mark.
    high += (high - low) / 10;
    Scale scale;
    scale.Step = AxisStep(high - low);
    scale.High = (high + scale.Step - 1) / scale.Step * scale.Step;
    scale.Low = low < 0 ? -((-low + scale.Step - 1) / scale.Step * scale.Step) : 0;
    return scale;
}

} // namespace

MonthChart::MonthChart()
{
    setObjectName("Chart");
    setMinimumSize(300, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MonthChart::Show(MonthChartContent content)
{
    m_content = std::move(content);
    m_shown = true;
    update();
}

void MonthChart::Clear()
{
    m_shown = false;
    update();
}

void MonthChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_shown)
        Draw(painter, rect());
}

QImage MonthChart::Picture(QSize size, double scale) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, image.rect(), scale);
    return image;
}

void MonthChart::Draw(QPainter& painter, const QRectF& area, double scale) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double gap = 8 * scale;
    QRectF room = area.adjusted(gap, gap, -gap, -gap);

    // The title above.
    painter.setFont(ArialOf(16 * scale, true));
    painter.setPen(TitleColor);
    const double titleHeight = painter.fontMetrics().height();
    painter.drawText(QRectF(room.left(), room.top(), room.width(), titleHeight), Qt::AlignCenter, m_content.Title);
    room.setTop(room.top() + titleHeight + gap);

    // The foot at the bottom, in a silver frame, and the legend above it.
    painter.setFont(ArialOf(12 * scale));
    const QFontMetricsF small(painter.font());
    const double lineHeight = small.height();
    if (!m_content.Foot.isEmpty()) {
        const double width = std::min(room.width(), small.horizontalAdvance(m_content.Foot) + 2 * gap);
        const QRectF foot(room.center().x() - width / 2, room.bottom() - lineHeight - gap / 2, width,
                          lineHeight + gap / 2);
        painter.setPen(QPen(QColor(192, 192, 192), scale));
        painter.drawRect(foot);
        painter.setPen(FootColor);
        painter.drawText(foot, Qt::AlignCenter, small.elidedText(m_content.Foot, Qt::ElideRight, foot.width() - gap));
        room.setBottom(foot.top() - gap);
    }
    {
        const double sample = 30 * scale;
        const double width = std::min(room.width(), small.horizontalAdvance(m_content.Legend) + sample + 3 * gap);
        const QRectF legend(room.center().x() - width / 2, room.bottom() - lineHeight - gap / 2, width,
                            lineHeight + gap / 2);
        painter.setPen(QPen(Qt::black, scale));
        painter.setBrush(LegendGround);
        painter.drawRect(legend);
        painter.setBrush(Qt::NoBrush);
        const double y = legend.center().y();
        painter.setPen(QPen(AverageColor, 2 * scale, Qt::DashLine));
        painter.drawLine(QPointF(legend.left() + gap, y), QPointF(legend.left() + gap + sample, y));
        painter.setPen(FootColor);
        painter.drawText(legend.adjusted(sample + 2 * gap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         m_content.Legend);
        room.setBottom(legend.top() - gap);
    }

    const std::vector<MonthBar>& bars = m_content.Series.Bars;
    const Scale axis = ScaleOf(m_content.Series);

    // The axis's title turned along the left edge, its values beside the axis, the months and years under it.
    qint64 widest = 0;
    for (qint64 value = axis.Low; value <= axis.High; value += axis.Step)
        widest = std::max<qint64>(widest, qRound(small.horizontalAdvance(WholeUnits(value))));
    const QRectF plot(room.left() + lineHeight + gap + widest + gap, room.top() + lineHeight / 2,
                      room.width() - (lineHeight + 2 * gap + widest) - lineHeight,
                      room.height() - lineHeight / 2 - 2 * lineHeight - gap);
    if (plot.width() < 10 || plot.height() < 10) {
        painter.restore();
        return;
    }
    painter.save();
    painter.translate(room.left(), plot.center().y());
    painter.rotate(-90);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), lineHeight), Qt::AlignCenter, m_content.AxisTitle);
    painter.restore();

    const auto yOf = [&](qint64 value) {
        return plot.bottom() - plot.height() * double(value - axis.Low) / double(axis.High - axis.Low);
    };
    painter.setPen(QPen(Qt::black, scale));
    const double tick = 4 * scale;
    for (qint64 value = axis.Low; value <= axis.High; value += axis.Step) {
        const double y = yOf(value);
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        painter.drawText(
            QRectF(room.left(), y - lineHeight / 2, plot.left() - tick - gap / 2 - room.left(), lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, WholeUnits(value));
        if (value < axis.High)
            for (int minor = 1; minor <= 5; ++minor) {
                const double my = yOf(value) - (yOf(value) - yOf(value + axis.Step)) * minor / 6;
                painter.drawLine(QPointF(plot.left() - tick / 2, my), QPointF(plot.left(), my));
            }
    }

    const double slot = bars.empty() ? plot.width() : plot.width() / double(bars.size());
    const double zero = yOf(0);
    // The month names, as many as fit; the year under the first month and every January.
    double labelWidth = 0;
    for (int month = 1; month <= 12; ++month)
        labelWidth = std::max(labelWidth, small.horizontalAdvance(ShortMonthName(month)));
    const int every = std::max(1, int(std::ceil((labelWidth + gap / 2) / slot)));
    QFont marks = ArialOf(11 * scale);
    const QFontMetricsF markMetrics(marks);
    for (size_t index = 0; index < bars.size(); ++index) {
        const MonthBar& bar = bars[index];
        const QRectF column(plot.left() + slot * double(index), plot.top(), slot, plot.height());
        if (bar.Value) {
            const double top = yOf(*bar.Value);
            QRectF body(QPointF(column.left(), std::min(top, zero)), QPointF(column.right(), std::max(top, zero)));
            QLinearGradient gradient(body.topLeft(), body.topRight());
            gradient.setColorAt(0, BarLight);
            gradient.setColorAt(1, BarDark);
            painter.setPen(QPen(QColor(0, 0, 128), scale));
            painter.setBrush(gradient);
            painter.drawRect(body);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setFont(ArialOf(12 * scale));
        painter.setPen(Qt::black);
        if (index % every == 0)
            painter.drawText(
                QRectF(column.center().x() - slot * every / 2, plot.bottom() + tick, slot * every, lineHeight),
                Qt::AlignCenter, ShortMonthName(bar.Month));
        if (index == 0 || bar.Month == 1)
            painter.drawText(QRectF(column.left(), plot.bottom() + tick + lineHeight, 4 * labelWidth, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.Year));
    }
    // The marks over the bars, where they fit.
    painter.setFont(marks);
    for (size_t index = 0; index < bars.size(); ++index) {
        const MonthBar& bar = bars[index];
        if (!bar.Value)
            continue;
        const QString text = WholeUnits(*bar.Value);
        const double width = markMetrics.horizontalAdvance(text) + 6 * scale;
        if (width > slot * 1.2 && bars.size() > 1)
            continue;
        const double height = markMetrics.height() + 2 * scale;
        const double top = yOf(*bar.Value);
        const double y = *bar.Value >= 0 ? top - height - 3 * scale : top + 3 * scale;
        const QRectF mark(plot.left() + slot * (double(index) + 0.5) - width / 2,
                          std::max(plot.top() - lineHeight / 2, y), width, height);
        painter.setPen(QPen(Qt::gray, scale));
        painter.setBrush(MarkGround);
        painter.drawRect(mark);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        painter.drawText(mark, Qt::AlignCenter, text);
    }

    // The axes, and the dashed average over the whole period.
    painter.setPen(QPen(Qt::black, scale));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    if (axis.Low < 0)
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (m_content.Series.Average) {
        const double y = yOf(*m_content.Series.Average);
        painter.setPen(QPen(AverageColor, 2 * scale, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.restore();
}
