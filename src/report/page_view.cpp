#include "report/page_view.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int SmallestZoom = 25;
constexpr int LargestZoom = 400;
constexpr double ZoomStep = 1.2;
constexpr int Border = 12;
constexpr int ScrollStep = 30;
constexpr int WheelUnitsPerPixel = 4;

} // namespace

int ZoomedIn(int zoom)
{
    return std::min(LargestZoom, qRound(zoom * ZoomStep));
}

int ZoomedOut(int zoom)
{
    return std::max(SmallestZoom, qRound(zoom / ZoomStep));
}

PageView::PageView(const QString& name)
{
    setObjectName(name);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
}

void PageView::SetPage(const Rpt::Page* page)
{
    m_page = page;
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
}

void PageView::SetZoom(int zoom)
{
    const QPoint half(viewport()->width() / 2, viewport()->height() / 2);
    const QPoint middle = (half + Scrolled()) * (static_cast<double>(zoom) / m_zoom);
    m_zoom = zoom;
    UpdateScrollBars();
    ScrollTo(middle - half);
}

void PageView::FitWidth()
{
    const int top = verticalScrollBar()->value();
    SetZoom(std::max(1, static_cast<int>(ZoomsThatFit().width())));
    if (top == 0)
        verticalScrollBar()->setValue(0);
}

void PageView::FitPage()
{
    const QSizeF zooms = ZoomsThatFit();
    SetZoom(std::max(1, static_cast<int>(std::min(zooms.width(), zooms.height()))));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    if (!m_page)
        return;
    const QRect sheet = SheetRect();
    painter.fillRect(sheet.translated(3, 3), palette().shadow());
    painter.fillRect(sheet, Qt::white);
    painter.translate(sheet.topLeft());
    Rpt::PaintPage(painter, *m_page, logicalDpiX() * m_zoom / 100.0);
}

void PageView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_heldPoint = event->pos() + Scrolled();
    else if (event->button() == Qt::RightButton)
        m_wheelZooms = !m_wheelZooms;
    UpdateCursor();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_heldPoint)
        ScrollTo(*m_heldPoint - event->pos());
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_heldPoint.reset();
    UpdateCursor();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_wheelZooms && SheetRect().contains(event->position().toPoint()))
        SetZoom(delta >= 0 ? ZoomedIn(m_zoom) : ZoomedOut(m_zoom));
    else
        ScrollTo(Scrolled() - QPoint(0, delta / WheelUnitsPerPixel));
}

QSize PageView::SheetSize(int zoom) const
{
    return m_page ? (m_page->Size * logicalDpiX() / Rpt::MillimetresPerInch * zoom / 100).toSize() : QSize(1, 1);
}

QRect PageView::SheetRect() const
{
    const QSize sheet = SheetSize(m_zoom);
    const QSize spare = (viewport()->size() - sheet) / 2;
    return {QPoint(std::max(Border, spare.width()), std::max(Border, spare.height())) - Scrolled(), sheet};
}

QSizeF PageView::ZoomsThatFit() const
{
    const QSize room = viewport()->size() - QSize(2 * Border, 2 * Border);
    const QSize sheet = SheetSize(100);
    return {100.0 * room.width() / sheet.width(), 100.0 * room.height() / sheet.height()};
}

QPoint PageView::Scrolled() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void PageView::ScrollTo(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void PageView::UpdateScrollBars()
{
    const QSize hidden = SheetSize(m_zoom) + QSize(2 * Border, 2 * Border) - viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void PageView::UpdateCursor()
{
    viewport()->setCursor(m_heldPoint ? Qt::SizeAllCursor : m_wheelZooms ? Qt::SizeVerCursor : Qt::ArrowCursor);
}
