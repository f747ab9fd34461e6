// Shows one page of a printout, to be zoomed and dragged about.
#pragma once

#include "report/drawing.h"

#include <QAbstractScrollArea>

#include <optional>

// One step of the zoom, in percent.
int ZoomedIn(int zoom);
int ZoomedOut(int zoom);

class PageView : public QAbstractScrollArea {
public:
    explicit PageView(const QString& name);

    // The page must outlive its showing.
    void SetPage(const Rpt::Page* page);

    int Zoom() const { return m_zoom; }
    // The point in the middle of the view stays there.
    void SetZoom(int zoom);
    void FitWidth();
    void FitPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize SheetSize(int zoom) const;
    QRect SheetRect() const;
    QSizeF ZoomsThatFit() const;
    QPoint Scrolled() const;
    void ScrollTo(QPoint position);
    void UpdateScrollBars();
    void UpdateCursor();

    const Rpt::Page* m_page = nullptr;
    int m_zoom = 100;
    std::optional<QPoint> m_heldPoint; // the point of the page under the pointer while it is dragged
    bool m_wheelZooms = false;
};
