// What laying out leaves behind: marks placed in millimetres, which paint alike on a screen, a printer and a PDF.
#pragma once

#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace Rpt {

inline constexpr double MillimetresPerInch = 25.4;

enum class Typeface { Sans, Serif, Mono };

struct Font {
    Typeface Face = Typeface::Sans;
    bool Bold = false;
    bool Italic = false;
    double Points = 9;

    // Independent of any device, so a page breaks in the same places wherever it is painted.
    double WidthOf(QStringView text) const;
    double LineHeight() const;
};

struct Mark {
    enum class Shape { Text, Fill, Frame, Image };

    Shape Kind = Shape::Text;
    QRectF Rect;
    QRgb Color = 0;
    Font TextFont{};
    QString Text{};                        // One line.
    std::shared_ptr<const QImage> Image{}; // Shared, since a mark is moved many times while a page is laid out.
    bool ReachesBottom = false;            // Grows when the drawing is stretched.
};

struct Drawing {
    std::vector<Mark> Marks;
    double Width = 0; // What the content needs, which may be less than it was given.
    double Height = 0;
    double RigidWidth = 0; // Of its widest piece that squeezing would spoil.

    // Copies `other` in with its corner at (x, y), and grows to hold it.
    void Place(Drawing other, double x, double y);
    void Append(Drawing other) { Place(std::move(other), 0, Height); }

    // Makes it at least `height` high; frames and fills that reach the bottom follow.
    void StretchTo(double height);

    // Removes and returns what fits in `height`. No line of text is cut in two.
    Drawing TakeTop(double height);
};

struct Page {
    QSizeF Size;
    std::vector<Mark> Marks;

    bool IsLandscape() const { return Size.width() > Size.height(); }
};
using Pages = std::vector<Page>;

// Paints with the sheet's corner at the painter's origin.
void PaintPage(QPainter& painter, const Page& page, double dotsPerInch);

QDataStream& operator<<(QDataStream& stream, const Page& page);
QDataStream& operator>>(QDataStream& stream, Page& page);

} // namespace Rpt
