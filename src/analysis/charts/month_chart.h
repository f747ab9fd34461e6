// A bar chart of months, drawn on the screen, into a picture or on paper alike: blue bars with their values marked
// above them, an empty slot for a month without sales, a dashed green line at the average, the title above, the axis
// titles, and the legend and the foot below.
#pragma once

#include "analysis/charts/month_series.h"

#include <QWidget>

struct MonthChartContent {
    QString Title;
    QString AxisTitle; // of the values, along the left edge
    QString Legend;    // of the average line
    QString Foot;
    MonthSeries Series; // values in thousandths
};

class MonthChart : public QWidget {
public:
    MonthChart();

    void Show(MonthChartContent content);
    // Leaves an empty ground until the next Show, as while the filters are being changed.
    void Clear();
    bool IsShown() const { return m_shown; }
    const MonthChartContent& Content() const { return m_content; }

    // The chart drawn into the rectangle; the font sizes are for a screen of 96 dots an inch, scaled by `scale`.
    void Draw(QPainter& painter, const QRectF& area, double scale = 1) const;
    QImage Picture(QSize size, double scale = 1) const;

    QSize sizeHint() const override { return {600, 380}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MonthChartContent m_content;
    bool m_shown = false;
};
